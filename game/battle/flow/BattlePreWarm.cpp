#include "game/battle/flow/BattlePreWarm.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/attack/CharacterAttack.h"
#include "game/battle/character/Character.h"
#include "game/battle/flow/BattleLevel.h"
#include "game/battle/projectile/Bullet.h"
#include "game/battle/state/CharacterStateManager.h"
#include "game/core/data/DataField.h"
#include "game/core/pool/GamePool.h"
#include "game/field/character/CharacterManager.h"

namespace Game {

namespace {

// A splitting enemy's young may split again; a table that chains units in a ring stops here.
constexpr int kGenerations = 4;

// What one fighting copy of a unit takes from the pool, read off a built copy.
struct UnitNeeds {
    std::string shot;  // its attack template
    int shotsOut = 0;  // copies of it out at once
    std::string born;  // pool item of the enemy born where it dies
};

// Takes a copy of a pooled template, reads it and hands it back, as a battle would; nothing when the
// pool has no such template or cannot build it (logged once).
template <class T, class Read>
void ReadCopy(std::string_view item, Read&& read) {
    if (!GamePool::HasItem(item)) return;
    GamePoolItem* copy = GamePool::GetItem(item);
    if (!copy) return;
    if (const T* component = copy->GetComponent<T>()) read(*component);
    copy->cachedGameObject()->SetActive(false);
}

UnitNeeds Read(std::string_view item) {
    UnitNeeds needs;
    int perBlow = 0;
    float rate = 0.f;
    ReadCopy<Character>(item, [&](const Character& unit) {
        needs.shot = unit.config().attackTemplate();
        rate = unit.config().attackRate();
        if (const CharacterAttack* attack = unit.attack()) perBlow = attack->projectilesPerAttack();
        if (const CharacterStateManager* states = unit.stateManager()) needs.born = states->enemySpawnItem();
    });
    if (perBlow == 0) return needs;
    float life = 0.f;
    ReadCopy<Bullet>(needs.shot, [&life](const Bullet& bullet) { life = bullet.longestLife(); });
    // A blow at most every attack rate, and each of its projectiles back in the pool at the latest
    // after its longest life.
    const int blowsOut = rate > 0.f ? std::max(1, int(std::ceil(life / rate))) : 1;
    needs.shotsOut = perBlow * blowsOut;
    return needs;
}

// Copies wanted per template; what a unit template needs is read once.
class Wanted {
public:
    // `count` units of the template that come to fight in wave `wave`, and the enemies born where
    // they die.
    void AddUnits(const std::string& item, int count, int wave, int generation = 0) {
        const UnitNeeds& needs = NeedsOf(item);
        _copies[item] += count;
        _units += count;
        if (needs.shotsOut > 0) {
            if (std::size_t(wave) >= _waveShots.size()) _waveShots.resize(std::size_t(wave) + 1);
            _waveShots[std::size_t(wave)][needs.shot] += count * needs.shotsOut;
        }
        if (!needs.born.empty() && generation < kGenerations) AddUnits(needs.born, count, wave, generation + 1);
    }
    // Only the shots of a unit already built (the board's).
    void AddShotsOf(const std::string& item) {
        const UnitNeeds& needs = NeedsOf(item);
        if (needs.shotsOut > 0) _copies[needs.shot] += needs.shotsOut;
    }

    int units() const { return _units; }

    void PreWarm() const {
        // A wave comes once the one before has fallen, so the enemies' shots out at once are those of
        // one wave and the last of the wave before, still in the air.
        std::map<std::string, int, std::less<>> copies = _copies;
        std::map<std::string, int, std::less<>> peak;
        for (std::size_t w = 0; w < _waveShots.size(); ++w)
            for (const auto& [shot, count] : _waveShots[w]) {
                int out = count;
                if (w > 0)
                    if (auto before = _waveShots[w - 1].find(shot); before != _waveShots[w - 1].end()) out += before->second;
                peak[shot] = std::max(peak[shot], out);
            }
        for (const auto& [shot, count] : peak) copies[shot] += count;
        for (const auto& [item, count] : copies) GamePool::PreWarm(item, count);
    }

private:
    const UnitNeeds& NeedsOf(const std::string& item) {
        auto it = _needs.find(item);
        if (it == _needs.end()) it = _needs.emplace(item, Read(item)).first;
        return it->second;
    }

    std::map<std::string, int, std::less<>> _copies;
    std::vector<std::map<std::string, int, std::less<>>> _waveShots;
    std::map<std::string, UnitNeeds, std::less<>> _needs;
    int _units = 0;
};

}  // namespace

int BattlePreWarm::ForLevel(int index) {
    GamePool::PreWarmConfigured();
    Wanted wanted;
    // Enemies are counted over all waves, since the dead of one wave may not be back in the pool when
    // the next arrives.
    BattleLevel::VisitEnemies(index, [&wanted](int wave, std::string_view id, int count) {
        if (const CharacterTemplate* unit = CharacterManager::GetById(id)) wanted.AddUnits(unit->item(), count, wave);
    });
    for (const auto& slot : DataField::data())
        if (const CharacterTemplate* unit = slot ? CharacterManager::Get(*slot) : nullptr) wanted.AddShotsOf(unit->item());
    wanted.PreWarm();
    return wanted.units();
}

}  // namespace Game
