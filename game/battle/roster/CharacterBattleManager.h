#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/singleton/ComponentSingleton.h"
#include "game/core/events/battle/EventBattleIdleClean.h"

namespace Game {

class Character;

// The battle roster of one game scene: the living player units and enemies, the nearest opponent
// of a unit, and the end of a wave (no enemy left) or of the battle (no player unit left). Waves and
// the result are only announced while the game state is Started.
class CharacterBattleManager final : public Quorix::Framework::ComponentSingleton<CharacterBattleManager> {
public:
    using Units = std::vector<Engine::Ref<Character>>;
    static constexpr std::size_t kPreparedUnits = 64;

    // A unit joins its side's list (once). An enemy arriving in a started battle counts toward the
    // wave-table wave.
    static void Add(Character& unit);
    // A unit leaves its side's list; a unit not in it is ignored. The last player unit posts the
    // lost battle (once); the last enemy posts the wave clean (in wave-table mode only once the
    // wave's expected total has arrived).
    static void Remove(Character& unit);
    // Takes a unit off the lists without consequences: it left its board slot, or went back to the
    // pool alive (a later copy from the pool must not be found under its old side).
    static void Drop(Character& unit);
    // The nearest valid opponent; on a tie the earlier one in the list. nullptr when there is none.
    static Character* GetClosestCharacter(Character& owner);

    // Empty without a roster in the scene.
    static const Units& Players();
    static const Units& Enemies();
    int enemyCount() const { return _enemyCount; }

protected:
    bool keepAcrossScenes() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    static CharacterBattleManager* live() { return hasInstance() ? instance() : nullptr; }
    static bool Contains(const Units& units, const Character& unit);
    static bool Erase(Units& units, const Character& unit);
    void StaticBus_BattleIdleClean(const EventBattleIdleClean&);

    Units _players;
    Units _enemies;
    // Distinct enemies added while Started since the last clean (wave-table mode).
    int _enemyCount = 0;
    bool _lossPosted = false;
};

}  // namespace Game
