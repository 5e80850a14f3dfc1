#include "game/battle/flow/BattlePreWarm.h"

#include <map>
#include <string>
#include <string_view>

#include "game/battle/flow/BattleLevel.h"
#include "game/core/data/DataField.h"
#include "game/core/pool/GamePool.h"
#include "game/field/character/CharacterManager.h"

namespace Game {

void BattlePreWarm::ForLevel(int index) {
    // Copies wanted per template; enemies are counted over all waves, since the dead of one wave may
    // not be back in the pool when the next arrives.
    std::map<std::string, int, std::less<>> wanted;
    auto add = [&wanted](const CharacterTemplate& unit, int count) {
        wanted[unit.item()] += count;
        if (const std::string& attack = unit.config().attackTemplate(); !attack.empty())
            wanted[attack] += count * s_projectilesPerShooter;
    };
    BattleLevel::VisitEnemies(index, [&add](std::string_view id, int count) {
        if (const CharacterTemplate* unit = CharacterManager::GetById(id)) add(*unit, count);
    });
    for (const auto& slot : DataField::data())
        if (const CharacterTemplate* unit = slot ? CharacterManager::Get(*slot) : nullptr) {
            // The board's own units are already built; only their shots are wanted.
            if (const std::string& attack = unit->config().attackTemplate(); !attack.empty())
                wanted[attack] += s_projectilesPerShooter;
        }
    GamePool::PreWarmConfigured();
    for (const auto& [item, count] : wanted) GamePool::PreWarm(item, count);
}

}  // namespace Game
