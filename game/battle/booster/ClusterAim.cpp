/*
 * Picks the landing point in two passes over the same roster: the first counts the candidates, the
 * second walks in the same order until it reaches the one drawn at random. The roster must not
 * change between the passes, because the draw is an index into that order.
 */
#include "game/battle/booster/ClusterAim.h"

#include "engine/core/Random.h"
#include "game/battle/character/Character.h"

namespace Game {

namespace {

// Calls visit(i, j) for each close pair i < j of live units, until it answers true.
template <class Visit>
void ForEachClosePair(const CharacterBattleManager::Units& units, float pairDistance, Visit&& visit) {
    // Squared distances are compared, which spares a square root; units exactly pairDistance apart
    // still make a pair.
    const float limit = pairDistance * pairDistance;
    for (std::size_t i = 0; i < units.size(); ++i) {
        Character* a = units[i].get();
        if (!a) continue;
        for (std::size_t j = i + 1; j < units.size(); ++j) {
            Character* b = units[j].get();
            if (b && (a->position().xy() - b->position().xy()).sqrMagnitude() <= limit && visit(*a)) return;
        }
    }
}

}  // namespace

Engine::Vector3 ClusterAim::Pick(const CharacterBattleManager::Units& units, float pairDistance, Engine::Vector3 none) {
    int live = 0;
    Character* lone = nullptr;
    for (const Engine::Ref<Character>& ref : units)
        if (Character* unit = ref.get()) {
            ++live;
            lone = unit;
        }
    if (live == 0) return none;
    const auto flat = [](Character& unit) {
        const Engine::Vector3 at = unit.position();
        return Engine::Vector3{at.x, at.y, 0.f};
    };
    if (live == 1) return flat(*lone);

    int pairs = 0;
    ForEachClosePair(units, pairDistance, [&pairs](Character&) {
        ++pairs;
        return false;
    });
    if (pairs > 0) {
        // Pairs are drawn, not units: when units 0, 1 and 2 are all close together the pairs are
        // 0-1, 0-2 and 1-2, so unit 0 is picked two times in three and unit 2 never.
        int chosen = Engine::Random::Range(0, pairs);
        Character* first = nullptr;
        ForEachClosePair(units, pairDistance, [&](Character& unit) {
            // A draw of 2 lets two pairs pass and stops at the third.
            if (chosen-- > 0) return false;
            first = &unit;
            return true;
        });
        return flat(*first);
    }
    int chosen = Engine::Random::Range(0, live);
    for (const Engine::Ref<Character>& ref : units)
        if (Character* unit = ref.get(); unit && chosen-- == 0) return flat(*unit);
    return none;
}

}  // namespace Game
