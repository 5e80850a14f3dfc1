/*
 * Keeps one list of units per side and derives from them the nearest opponent, the end of a wave
 * and the lost battle. Add files a unit under its current side, and Remove takes it out and then
 * checks whether a side has become empty, posting the matching event on the static bus. Drop takes
 * a unit out without that check. The static calls reach the scene's single roster and do nothing,
 * or return an empty result, when there is none.
 */
#include "game/battle/roster/CharacterBattleManager.h"

#include <algorithm>

#include "framework/events/StaticBus.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterExtensions.h"
#include "game/battle/flow/BattleStatic.h"
#include "game/core/boot/GameManager.h"
#include "game/core/events/battle/EventBattleResult.h"
#include "game/core/events/battle/EventWaveClean.h"

namespace Game {

using Quorix::Framework::StaticBus;

namespace {
// Shared empty list, so that Players and Enemies can return a reference even without a roster.
const CharacterBattleManager::Units s_none;
}  // namespace

void CharacterBattleManager::Awake() {
    ComponentSingleton::Awake();
    // A component that did not become the instance stops here, before subscribing; OnDestroy makes
    // the same test before unsubscribing.
    if (!isInstance()) return;
    StaticBus<EventBattleIdleClean>::Subscribe(this, &CharacterBattleManager::StaticBus_BattleIdleClean);
    // Both grids full and splits on top: the roster never grows while a battle runs.
    _players.reserve(kPreparedUnits);
    _enemies.reserve(kPreparedUnits);
}

void CharacterBattleManager::OnDestroy() {
    if (isInstance())
        StaticBus<EventBattleIdleClean>::Unsubscribe(this, &CharacterBattleManager::StaticBus_BattleIdleClean);
    ComponentSingleton::OnDestroy();
}

// Only the enemies go; the player units stay listed for the next battle.
void CharacterBattleManager::StaticBus_BattleIdleClean(const EventBattleIdleClean&) { _enemies.clear(); }

// Units are compared by address, so two units with equal data are still two entries.
bool CharacterBattleManager::Contains(const Units& units, const Character& unit) {
    return std::any_of(units.begin(), units.end(), [&](const Engine::Ref<Character>& u) { return u.get() == &unit; });
}

bool CharacterBattleManager::Erase(Units& units, const Character& unit) {
    const auto it =
        std::find_if(units.begin(), units.end(), [&](const Engine::Ref<Character>& u) { return u.get() == &unit; });
    if (it == units.end()) return false;
    units.erase(it);
    return true;
}

const CharacterBattleManager::Units& CharacterBattleManager::Players() {
    const CharacterBattleManager* roster = live();
    return roster ? roster->_players : s_none;
}

const CharacterBattleManager::Units& CharacterBattleManager::Enemies() {
    const CharacterBattleManager* roster = live();
    return roster ? roster->_enemies : s_none;
}

void CharacterBattleManager::Add(Character& unit) {
    CharacterBattleManager* roster = instance();
    if (!roster) return;
    // A unit listed twice would outlive its own death in the list, and its side would never fall.
    Units& list = unit.isPlayer() ? roster->_players : roster->_enemies;
    if (Contains(list, unit)) return;
    // Runs after the duplicate check, so adding a listed enemy again does not raise the count.
    // Enemies placed before the battle starts are not counted either.
    if (!unit.isPlayer() && GameManager::state() == GameState::Started) ++roster->_enemyCount;
    list.emplace_back(&unit);
}

void CharacterBattleManager::Drop(Character& unit) {
    if (CharacterBattleManager* roster = live()) {
        // Both lists are searched because the unit's side may have changed since it was added.
        Erase(roster->_players, unit);
        Erase(roster->_enemies, unit);
    }
}

void CharacterBattleManager::Remove(Character& unit) {
    CharacterBattleManager* roster = live();
    if (!roster) return;
    // A unit that was already removed or dropped ends here, so a second Remove for it cannot
    // announce the wave or the loss again.
    if (!Erase(unit.isPlayer() ? roster->_players : roster->_enemies, unit)) return;
    // Tested after the erase, so the lists stay right outside a running battle too; only the
    // announcements are held back.
    if (GameManager::state() != GameState::Started) return;
    // The players are checked first: if both sides are now empty, the battle counts as lost and no
    // wave clean is posted.
    if (roster->_players.empty()) {
        if (roster->_lossPosted) return;
        roster->_lossPosted = true;
        StaticBus<EventBattleResult>::Post(EventBattleResult(false));
        return;
    }
    if (!roster->_enemies.empty()) return;
    if (!GameManager::useWaveConfig()) {
        StaticBus<EventWaveClean>::Post(EventWaveClean{});
        return;
    }
    // Wave-table enemies arrive in steps: an empty list between steps is not the end of the wave.
    if (roster->_enemyCount < BattleStatic::enemyWaveCount) return;
    // With 10 enemies expected, an empty list after 6 arrivals returns above, and only one after
    // the tenth gets here. The count restarts before the event goes out, so enemies that a
    // listener adds count toward the next wave.
    roster->_enemyCount = 0;
    StaticBus<EventWaveClean>::Post(EventWaveClean{});
}

Character* CharacterBattleManager::GetClosestCharacter(Character& owner) {
    const CharacterBattleManager* roster = live();
    if (!roster) return nullptr;
    const Units& opponents = owner.isPlayer() ? roster->_enemies : roster->_players;
    const Engine::Vector3 from = owner.position();
    Character* best = nullptr;
    float bestDistance = 0.f;
    for (const Engine::Ref<Character>& ref : opponents) {
        Character* unit = ref.get();
        if (!CharacterExtensions::IsValidTarget(unit)) continue;
        const float distance = Engine::Vector3::Distance(from, unit->position());
        // The first valid unit is taken whatever its distance; after that the strict comparison
        // keeps the earlier unit on a tie.
        if (!best || distance < bestDistance) {
            best = unit;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace Game
