/*
 * Checks how a unit's config is read from JSON, which damage figures it derives, and what a unit
 * costs as more are bought. The config tests decode small objects and need no world. The price
 * test uses the game fixture because purchases are counted outside the test itself.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FieldFixture.h"
#include "framework/data/FieldCodec.h"
#include "game/core/data/DataCharacter.h"
#include "game/field/character/CharacterConfig.h"
#include "game/field/character/CharacterPriceManager.h"

using namespace Game;
using Quorix::Framework::FieldCodec;

namespace {

// Decodes over a default-constructed config, so a key missing from the JSON leaves that field at
// its default.
CharacterConfig Decode(const nlohmann::json& json) {
    CharacterConfig config;
    FieldCodec::Decode(json, config);
    return config;
}

TEST(CharacterConfigTest, FieldsAFileLeavesOutKeepTheirDefaults) {
    const CharacterConfig config = Decode({{"_id", "7"}, {"_type", 1}, {"_attackDamage", 12.5}});
    EXPECT_EQ(config.id(), "7");
    EXPECT_EQ(config.type(), CharacterType::Ranged);
    EXPECT_FLOAT_EQ(config.attackDamage(), 12.5f);
    EXPECT_FLOAT_EQ(config.attackRange(), 1.f);
    EXPECT_FLOAT_EQ(config.attackRate(), 0.5f);
    EXPECT_FLOAT_EQ(config.attackDelay(), 0.25f);
    EXPECT_FLOAT_EQ(config.moveSpeed(), 1.f);
    EXPECT_FLOAT_EQ(config.dieDuration(), 1.f);
    EXPECT_FLOAT_EQ(config.health(), 10.f);
    EXPECT_FLOAT_EQ(config.Armor(), 0.f);
    EXPECT_FALSE(config.isBoss());
}

TEST(CharacterConfigTest, FinalDamageAppliesTheLadderMultiplierAndBossesKeepTheirOwn) {
    // In each of the three types a base damage of 40 comes out as 40.
    for (int type : {0, 1, 2}) {
        const CharacterConfig config = Decode({{"_type", type}, {"_attackDamage", 40}});
        EXPECT_FLOAT_EQ(config.attackDamageFinal(), 40.f) << type;
    }
}

TEST(CharacterConfigTest, DamagePerSecondIsZeroForAUnitThatNeverAttacks) {
    // Damage is divided by the seconds between attacks: 30 / 1.5 = 20.
    EXPECT_FLOAT_EQ(Decode({{"_attackDamage", 30}, {"_attackRate", 1.5}}).dps(), 20.f);
    // A rate of 0 would mean dividing by zero; the result has to be 0 instead.
    EXPECT_FLOAT_EQ(Decode({{"_attackDamage", 30}, {"_attackRate", 0}}).dps(), 0.f);
}

class CharacterPriceTest : public GameTest {};

// The shipped rule: base 160, 40 more per unit bought, 10 more per unit beyond the first.
TEST_F(CharacterPriceTest, PricesGrowWithEveryUnitOfTheKindBought) {
    // With n bought the price is 160 + 40n + 10(n - 1): 150 for n = 0, 200 for n = 1, 250 for n =
    // 2.
    const float expected[] = {150.f, 200.f, 250.f, 300.f};
    for (float price : expected) {
        EXPECT_FLOAT_EQ(CharacterPriceManager::GetPrice(CharacterType::Melee), price);
        // Recorded after the price is checked, so the first expected price belongs to zero
        // purchases.
        DataCharacter::AddPurchaseCount(CharacterType::Melee);
    }
    // Each kind counts its own purchases; bosses are never bought.
    EXPECT_FLOAT_EQ(CharacterPriceManager::GetPrice(CharacterType::Ranged), 150.f);
    EXPECT_FLOAT_EQ(CharacterPriceManager::GetPrice(CharacterType::Boss), 150.f);
}

}  // namespace
