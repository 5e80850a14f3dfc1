/*
 * Defines the interstitial placements and the table that gives each one its text.
 * AdsHelper::ShowInterstitial turns a member into lower-case text through kAdsInterPlacementNames,
 * and the facade uses that text for the block list and for analytics. A new placement needs both
 * an enumerator and a table entry, as the compiler does not compare the two.
 */
#pragma once

#include <array>

#include "services/ads/game/AdsPlacementNames.h"

namespace Quorix::Sdk {

// Where the game asks for an interstitial.
enum class AdsInterPlacement {
    // Zero, so a value-initialised placement is a real member with the text "unset".
    Unset = 0,
    Battle_Result_Button_Close = 1,
    Settings_Button_Open = 101,
    Settings_Button_Close = 102,
    Encyclopedia_Button_Open = 201,
    Encyclopedia_Button_Close = 202,
    Daily_Reward_Button_Open = 301,
    Daily_Reward_Button_Close = 302,
    Currency_Reward_Button_Close = 401,
    New_Character_Close = 501,
    Special_Gift_Close = 601,
    Shop_Close = 701,
    Refill_Currency_Close = 801,
    // Sent as "míssion_close": TextOf lowers the M and the C and leaves the accented letter alone.
    Míssion_Close = 901,  // spelled with an accent in every record and block list
    Mission_Button_Go = 902,
};

namespace Detail {
using InterEntry = AdsPlacementNames<AdsInterPlacement>::Entry;
// A member left out here would get an empty name, and its ads would be requested with an empty
// placement.
inline constexpr std::array kAdsInterPlacementEntries{
    InterEntry{AdsInterPlacement::Unset, "Unset"},
    InterEntry{AdsInterPlacement::Battle_Result_Button_Close, "Battle_Result_Button_Close"},
    InterEntry{AdsInterPlacement::Settings_Button_Open, "Settings_Button_Open"},
    InterEntry{AdsInterPlacement::Settings_Button_Close, "Settings_Button_Close"},
    InterEntry{AdsInterPlacement::Encyclopedia_Button_Open, "Encyclopedia_Button_Open"},
    InterEntry{AdsInterPlacement::Encyclopedia_Button_Close, "Encyclopedia_Button_Close"},
    InterEntry{AdsInterPlacement::Daily_Reward_Button_Open, "Daily_Reward_Button_Open"},
    InterEntry{AdsInterPlacement::Daily_Reward_Button_Close, "Daily_Reward_Button_Close"},
    InterEntry{AdsInterPlacement::Currency_Reward_Button_Close, "Currency_Reward_Button_Close"},
    InterEntry{AdsInterPlacement::New_Character_Close, "New_Character_Close"},
    InterEntry{AdsInterPlacement::Special_Gift_Close, "Special_Gift_Close"},
    InterEntry{AdsInterPlacement::Shop_Close, "Shop_Close"},
    InterEntry{AdsInterPlacement::Refill_Currency_Close, "Refill_Currency_Close"},
    InterEntry{AdsInterPlacement::Míssion_Close, "Míssion_Close"},
    InterEntry{AdsInterPlacement::Mission_Button_Go, "Mission_Button_Go"},
};
}  // namespace Detail

// Holds only a span over the array above, which therefore needs static storage.
inline constexpr AdsPlacementNames<AdsInterPlacement> kAdsInterPlacementNames{
    Detail::kAdsInterPlacementEntries};

}  // namespace Quorix::Sdk
