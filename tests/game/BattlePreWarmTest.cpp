#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "game/battle/flow/BattlePreWarm.h"
#include "game/battle/projectile/Bullet.h"
#include "game/core/data/DataField.h"
#include "game/field/character/CharacterManager.h"
#include "game/level/matrix/DataLevel.h"

namespace {

using namespace Game;

// Counts the units built, so a test sees whether a battle frame would build one.
class CountedUnit final : public Character {
public:
    CountedUnit(std::shared_ptr<CharacterConfig> config, Settings settings) : Character(std::move(config), settings) {
        ++s_built;
    }
    static inline int s_built = 0;
};

class BattlePreWarmTest : public BattleTest {
protected:
    static constexpr const char* kShot = "Test.Shot";
    static inline int s_shotsBuilt = 0;

    void SetUp() override {
        BattleTest::SetUp();
        // The young "0" is born where the splitting "6" dies; the ranged "10" shoots one shot a second,
        // each out of the pool for at most 3 + 0.5 s: four of its shots can be out at once.
        Unit<CountedUnit>("0", {{"_id", "0"}});
        Unit<CountedUnit>("6", {{"_id", "6"}}, {}, "Test.0");
        Unit<CountedUnit>("10", {{"_id", "10"}, {"_attackTemplate", kShot}, {"_attackRate", 1}});
        Engine::Templates::Register(kShot, [](Engine::GameObject& root) {
            root.AddComponent<GamePoolItem>();
            Bullet::Settings shot;
            shot.destructSelfDuration = 3.f;
            shot.destructDelay = 0.5f;
            root.AddComponent<Bullet>(shot);
            ++s_shotsBuilt;
        });
        BuildWorld({kShot});
        auto templates = [](CharacterType type, std::initializer_list<const char*> ids) {
            CharacterManager::Templates units;
            for (const char* id : ids) {
                auto config = std::make_shared<CharacterConfig>();
                Quorix::Framework::FieldCodec::Decode(nlohmann::json{{"_id", id}, {"_type", type}}, *config);
                units.emplace_back(std::string("Test.") + id, config);
            }
            return units;
        };
        Engine::GameObject::Create("CharacterManager")
            ->AddComponent<CharacterManager>(templates(CharacterType::Melee, {"0", "6"}),
                                             templates(CharacterType::Ranged, {"10"}), CharacterManager::Templates{},
                                             CharacterManager::Pictures{}, CharacterManager::Pictures{});
        // Level 1: two "10" and a "6" in wave 1, one "10" in wave 2, a "0" and a "10" in wave 3.
        DataLevel::InitConfig(
            "h,h,wave,h,h,h,h\n"
            "1,1,10,6,10,,\n,,,,,,\n,,,,,,\n,,,,,,\n,,,,,,\n,,0,,,,\n"
            ",2,,10,,,\n,,,,,,\n,,,,,,\n,,,,,,\n,,,,,,\n,,0,,,,\n"
            ",3,0,10,,,\n,,,,,,\n,,,,,,\n,,,,,,\n,,,,,,\n,,0,,,,\n");
        Frame();
        CountedUnit::s_built = 0;
        s_shotsBuilt = 0;
    }

    // Takes `count` copies of the item as a battle would, then gives them back; how many of them had
    // to be built.
    static int BuiltWhenTaking(const char* item, int count, const int& built) {
        const int before = built;
        std::vector<GamePoolItem*> taken;
        for (int i = 0; i < count; ++i) taken.push_back(GamePool::GetItem(item));
        for (GamePoolItem* copy : taken) copy->cachedGameObject()->SetActive(false);
        return built - before;
    }
};

TEST_F(BattlePreWarmTest, EveryUnitTheLevelBringsAndEveryShotItsWavesCanHaveOutAreBuiltAtLoad) {
    DataField::SetData(DataField::Slots(15));
    EXPECT_EQ(BattlePreWarm::ForLevel(0), 7) << "four 10, one 6, its young 0 and one 0";
    EXPECT_EQ(BuiltWhenTaking("Test.10", 4, CountedUnit::s_built), 0);
    EXPECT_EQ(BuiltWhenTaking("Test.6", 1, CountedUnit::s_built), 0);
    EXPECT_EQ(BuiltWhenTaking("Test.0", 2, CountedUnit::s_built), 0) << "the young and wave 3's";
    // At most wave 1's two shooters (8 shots) with wave 2's one (4) while wave 1's last still fly: 12,
    // not the 16 of all four shooters.
    EXPECT_EQ(BuiltWhenTaking(kShot, 12, s_shotsBuilt), 0);
    EXPECT_EQ(BuiltWhenTaking(kShot, 13, s_shotsBuilt), 1) << "no more than the peak";

    // A shooter on the board needs its own four; its unit is the board's, already built.
    DataField::Slots board(15);
    board[12] = CharacterData(CharacterType::Ranged, 0);
    DataField::SetData(board);
    const int units = CountedUnit::s_built;
    const int shots = s_shotsBuilt;
    BattlePreWarm::ForLevel(0);
    EXPECT_EQ(s_shotsBuilt - shots, 16 - 13);
    EXPECT_EQ(CountedUnit::s_built, units) << "what the level brings is ready already";
}

}  // namespace
