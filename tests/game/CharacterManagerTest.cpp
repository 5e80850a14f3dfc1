/*
 * Checks the registry that finds unit templates by type and level, or by id. Most tests build a
 * registry, run one frame and then query it through static calls. A look-up that finds nothing
 * answers with a null pointer, so the tests assert on the pointer before reading through it.
 * Others cover pictures running short, an id used twice, and queries made before a registry
 * exists.
 */
#include <gtest/gtest.h>

#include <string>

#include "FieldFixture.h"
#include "engine/core/Log.h"
#include "game/field/character/CharacterManager.h"

using namespace Game;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

class CharacterManagerTest : public FieldTest {};

TEST_F(CharacterManagerTest, LadderLookUpsStayInsideTheLadder) {
    BuildRegistry();
    Frame();
    struct Case {
        // The cases take the first and last rung, one step past either end, and a type with no
        // ladder.
        CharacterType type;
        int level;
        const char* id;  // nullptr: nothing
    } cases[] = {
        {CharacterType::Melee, 0, "m0"},          {CharacterType::Melee, kLadder - 1, "m3"},
        {CharacterType::Melee, kLadder, nullptr}, {CharacterType::Ranged, -1, nullptr},
        {CharacterType::Ranged, 2, "r2"},         {CharacterType::Boss, 0, nullptr},
    };
    for (const Case& c : cases) {
        const CharacterTemplate* unit = CharacterManager::Get(CharacterData(c.type, c.level));
        // A case without an id expects no unit, and there is then no config to compare.
        if (!c.id) {
            EXPECT_EQ(unit, nullptr) << int(c.type) << " " << c.level;
            continue;
        }
        ASSERT_NE(unit, nullptr) << c.id;
        EXPECT_EQ(unit->config().id(), c.id);
        EXPECT_EQ(unit->config().level(), c.level);
    }
    EXPECT_EQ(CharacterManager::GetCount(CharacterType::Melee), kLadder);
    // A boss has no rung to be counted here, although the look-up by id in the next test does find
    // one.
    EXPECT_EQ(CharacterManager::GetCount(CharacterType::Boss), 0);
    EXPECT_TRUE(CharacterManager::GetAll(CharacterType::Boss).empty());
    EXPECT_TRUE(CharacterManager::instance()->initOK());
}

TEST_F(CharacterManagerTest, IdLookUpsCoverEveryListAndGiveThePoolItem) {
    BuildRegistry();
    Frame();
    // One id from each of the three lists, so a search that skipped a list would fail.
    for (const char* id : {"m1", "r3", "boss"}) {
        const CharacterTemplate* unit = CharacterManager::GetById(id);
        ASSERT_NE(unit, nullptr) << id;
        EXPECT_EQ(unit->config().id(), id);
        const std::string* item = CharacterManager::GetPoolById(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(*item, "Test." + std::string(id));
    }
    // The melee ladder ends at m3, so this id belongs to no unit.
    EXPECT_EQ(CharacterManager::GetById("m9"), nullptr);
    EXPECT_EQ(CharacterManager::GetPoolById(""), nullptr);
}

TEST_F(CharacterManagerTest, AShortPictureListGivesTheTopRungsItsLastPicture) {
    Engine::GameObject::Create("CharacterManager")
        ->AddComponent<CharacterManager>(CharacterManager::Templates{}, Ladder("r", CharacterType::Ranged, 8),
                                         CharacterManager::Templates{}, CharacterManager::Pictures{},
                                         CharacterManager::Pictures{"p0", "p1", "p2", "p3", "p4"});
    Frame();
    // Five pictures serve eight rungs: levels 0 to 4 take their own, and levels 5 to 7 repeat p4.
    const char* expected[] = {"p0", "p1", "p2", "p3", "p4", "p4", "p4", "p4"};
    for (int level = 0; level < 8; ++level)
        EXPECT_EQ(CharacterManager::Get(CharacterType::Ranged, level)->config().gui(), expected[level])
            << level;
}

TEST_F(CharacterManagerTest, ARepeatedIdIsLoggedAndTheFirstUnitKeepsIt) {
    // Must exist before the registry is made, or the error about the repeated id could be missed.
    LogCapture log;
    CharacterManager::Templates melee{UnitTemplate("same", CharacterType::Melee)};
    CharacterManager::Templates ranged{UnitTemplate("same", CharacterType::Ranged)};
    Engine::GameObject::Create("CharacterManager")
        ->AddComponent<CharacterManager>(std::move(melee), std::move(ranged), CharacterManager::Templates{},
                                         CharacterManager::Pictures{}, CharacterManager::Pictures{});
    Frame();
    ASSERT_NE(CharacterManager::GetById("same"), nullptr);
    // The melee list comes before the ranged one, so the melee unit counts as the first.
    EXPECT_EQ(CharacterManager::GetById("same")->config().type(), CharacterType::Melee);
    // One repeated id gives one error, and its text quotes the id.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("'same'"));
}

TEST_F(CharacterManagerTest, LookUpsBeforeTheRegistryExistsFindNothingAndCreateNothing) {
    // These queries must not make a registry of their own, because it could then stand in for the
    // authored one built below.
    EXPECT_EQ(CharacterManager::Get(CharacterType::Melee, 0), nullptr);
    EXPECT_EQ(CharacterManager::GetById("m0"), nullptr);
    EXPECT_EQ(CharacterManager::GetCount(CharacterType::Ranged), 0);
    // The authored registry made afterwards is the one that answers.
    BuildRegistry();
    Frame();
    EXPECT_NE(CharacterManager::GetById("m0"), nullptr);
}

}  // namespace
