#include "game/battle/flow/BattlePreWarm.h"

#include <map>
#include <string>
#include <string_view>

#include "game/battle/character/Character.h"
#include "game/battle/flow/BattleLevel.h"
#include "game/battle/state/CharacterStateManager.h"
#include "game/core/data/DataField.h"
#include "game/core/pool/GamePool.h"
#include "game/field/character/CharacterManager.h"

namespace Game {

namespace {

// A splitting enemy's young may split again; a table that chains units in a ring stops here.
constexpr int kGenerations = 4;

// The enemy born where a unit dies: its pool item and its stats (shared by every copy).
struct Young {
    std::string item;
    const CharacterConfig* config = nullptr;
};

// Takes a copy of a pooled unit, reads it and hands it back, as a battle would; nullptr when the pool
// has no such unit or cannot build it (logged once).
template <class Read>
void ReadUnit(std::string_view item, Read&& read) {
    if (!GamePool::HasItem(item)) return;
    GamePoolItem* copy = GamePool::GetItem(item);
    if (!copy) return;
    if (const Character* unit = copy->GetComponent<Character>()) read(*unit);
    copy->cachedGameObject()->SetActive(false);
}

Young BornOnDeath(std::string_view item) {
    Young young;
    ReadUnit(item, [&young](const Character& unit) {
        if (const CharacterStateManager* states = unit.stateManager()) young.item = states->enemySpawnItem();
    });
    if (!young.item.empty()) ReadUnit(young.item, [&young](const Character& unit) { young.config = &unit.config(); });
    return young;
}

// Copies wanted per template; each unit template's young is read once.
class Wanted {
public:
    // `count` units of the template that come to fight, and the enemies born where they die.
    void AddUnits(const std::string& item, const CharacterConfig& config, int count, int generation = 0) {
        _copies[item] += count;
        AddShots(config, count);
        if (generation >= kGenerations) return;
        const Young& young = BornOf(item);
        if (young.config) AddUnits(young.item, *young.config, count, generation + 1);
    }
    // Only the shots of a unit already built (the board's).
    void AddShots(const CharacterConfig& config, int count) {
        if (const std::string& attack = config.attackTemplate(); !attack.empty())
            _copies[attack] += count * BattlePreWarm::s_projectilesPerShooter;
    }

    void PreWarm() const {
        for (const auto& [item, count] : _copies) GamePool::PreWarm(item, count);
    }

private:
    const Young& BornOf(const std::string& item) {
        auto it = _born.find(item);
        if (it == _born.end()) it = _born.emplace(item, BornOnDeath(item)).first;
        return it->second;
    }

    std::map<std::string, int, std::less<>> _copies;
    std::map<std::string, Young, std::less<>> _born;
};

}  // namespace

void BattlePreWarm::ForLevel(int index) {
    GamePool::PreWarmConfigured();
    Wanted wanted;
    // Enemies are counted over all waves, since the dead of one wave may not be back in the pool when
    // the next arrives.
    BattleLevel::VisitEnemies(index, [&wanted](std::string_view id, int count) {
        if (const CharacterTemplate* unit = CharacterManager::GetById(id))
            wanted.AddUnits(unit->item(), unit->config(), count);
    });
    for (const auto& slot : DataField::data())
        if (const CharacterTemplate* unit = slot ? CharacterManager::Get(*slot) : nullptr) wanted.AddShots(unit->config(), 1);
    wanted.PreWarm();
}

}  // namespace Game
