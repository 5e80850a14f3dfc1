/*
 * Defines the rewarded placements and a name table used in two directions. Parse turns the names
 * in the remote reward list into keys of AdsHelper's map, and TextOf gives the lower-case text
 * that goes to the facade and analytics. Renaming an entry therefore changes both which remote
 * entries match and what is reported.
 */
#pragma once

#include <array>

#include "services/ads/game/AdsPlacementNames.h"

namespace Quorix::Sdk {

// Where the game offers a rewarded ad.
enum class AdsRewardPlacement {
    // Listed in the table like the others, so a remote entry named "Unset" parses and takes a
    // place in the map.
    Unset = 0,
    Battle_Result_Button_Reward = 1,
    Daily_Reward_Button_Next_Day = 101,
    CurrencyRefill_Button_Coin = 201,
    CurrencyRefill_Button_Gem = 202,
    Home_Spawn_Button = 301,
    Home_Spawn_Extra_Button = 302,
    Home_Field_Bubble = 303,
    Home_Reward_Drop = 304,
    Home_Special_Gift = 305,
    New_Character_Button_Reward = 401,
    // Only capitals change in the outgoing text, here to "currency_reward_button_x2".
    Currency_Reward_Button_x2 = 501,
    Currency_Gem_Reward_Button_x2 = 502,
    Booster_Attack_Speed = 601,
    Home_Box_Button = 602,
    Booster_Healing = 701,
    Booster_Ice = 702,
    Booster_KnockBack = 703,
    Booster_Rocket = 704,
};

namespace Detail {
using RewardEntry = AdsPlacementNames<AdsRewardPlacement>::Entry;
// A member missing here would make Parse fail on its name, and AdsHelper stops rebuilding its map
// at the first such entry. Placements listed after it would then have no minimum level and count
// as enabled from the start.
inline constexpr std::array kAdsRewardPlacementEntries{
    RewardEntry{AdsRewardPlacement::Unset, "Unset"},
    RewardEntry{AdsRewardPlacement::Battle_Result_Button_Reward, "Battle_Result_Button_Reward"},
    RewardEntry{AdsRewardPlacement::Daily_Reward_Button_Next_Day, "Daily_Reward_Button_Next_Day"},
    RewardEntry{AdsRewardPlacement::CurrencyRefill_Button_Coin, "CurrencyRefill_Button_Coin"},
    RewardEntry{AdsRewardPlacement::CurrencyRefill_Button_Gem, "CurrencyRefill_Button_Gem"},
    RewardEntry{AdsRewardPlacement::Home_Spawn_Button, "Home_Spawn_Button"},
    RewardEntry{AdsRewardPlacement::Home_Spawn_Extra_Button, "Home_Spawn_Extra_Button"},
    RewardEntry{AdsRewardPlacement::Home_Field_Bubble, "Home_Field_Bubble"},
    RewardEntry{AdsRewardPlacement::Home_Reward_Drop, "Home_Reward_Drop"},
    RewardEntry{AdsRewardPlacement::Home_Special_Gift, "Home_Special_Gift"},
    RewardEntry{AdsRewardPlacement::New_Character_Button_Reward, "New_Character_Button_Reward"},
    RewardEntry{AdsRewardPlacement::Currency_Reward_Button_x2, "Currency_Reward_Button_x2"},
    RewardEntry{AdsRewardPlacement::Currency_Gem_Reward_Button_x2, "Currency_Gem_Reward_Button_x2"},
    RewardEntry{AdsRewardPlacement::Booster_Attack_Speed, "Booster_Attack_Speed"},
    RewardEntry{AdsRewardPlacement::Home_Box_Button, "Home_Box_Button"},
    RewardEntry{AdsRewardPlacement::Booster_Healing, "Booster_Healing"},
    RewardEntry{AdsRewardPlacement::Booster_Ice, "Booster_Ice"},
    RewardEntry{AdsRewardPlacement::Booster_KnockBack, "Booster_KnockBack"},
    RewardEntry{AdsRewardPlacement::Booster_Rocket, "Booster_Rocket"},
};
}  // namespace Detail

// Lookups scan the entries in order, so the first match would win if a name or value appeared
// twice.
inline constexpr AdsPlacementNames<AdsRewardPlacement> kAdsRewardPlacementNames{
    Detail::kAdsRewardPlacementEntries};

}  // namespace Quorix::Sdk
