/*
 * Posts events with and without data on the static bus and checks that free-function listeners
 * receive them, and that they hear nothing after unsubscribing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/events/StaticBus.h"
#include "game/core/events/battle/EventBattleInit.h"
#include "game/core/events/field/EventFieldSpawn.h"

using namespace Game;
using Quorix::Framework::StaticBus;

namespace {

// Free functions carry no state of their own, so they record into these globals, which the test
// resets before subscribing.
std::vector<CharacterData> s_spawned;
int s_battleInits = 0;

void OnSpawn(const EventFieldSpawn& e) {
    s_spawned.push_back(e.data());
}
void OnBattleInit(const EventBattleInit&) {
    ++s_battleInits;
}

TEST(CoreEventTest, EventsCarryTheirDataThroughTheBusAndDatalessOnesArePostedEmpty) {
    s_spawned.clear();
    s_battleInits = 0;
    StaticBus<EventFieldSpawn>::Subscribe(&OnSpawn);
    StaticBus<EventBattleInit>::Subscribe(&OnBattleInit);

    StaticBus<EventFieldSpawn>::Post(EventFieldSpawn(CharacterData(CharacterType::Ranged, 0), 12));
    StaticBus<EventBattleInit>::Post({});
    EXPECT_EQ(s_spawned, std::vector<CharacterData>{CharacterData(CharacterType::Ranged, 0)});
    EXPECT_EQ(s_battleInits, 1);

    // The bus outlives the test, so both listeners are removed; the extra post then shows that the
    // count stays at 1.
    StaticBus<EventFieldSpawn>::Unsubscribe(&OnSpawn);
    StaticBus<EventBattleInit>::Unsubscribe(&OnBattleInit);
    StaticBus<EventBattleInit>::Post({});
    EXPECT_EQ(s_battleInits, 1);
}

}  // namespace
