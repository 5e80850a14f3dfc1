#pragma once

#include <array>
#include <string_view>

namespace Engine {

// Named points of a rig that code can follow: muzzles to spawn projectiles from, heads to hang
// health bars over, hands to attach effects to.
enum class RigBone {
    Root,  // between the feet
    Hip,
    Chest,  // base of the neck
    Head,   // centre of the head
    HeadTop,
    Overhead,  // a little above the head
    Hand,      // the weapon hand
    HandBack,
    Weapon,  // the grip
    WeaponTip,
    Muzzle,  // where shots leave: arrow tip, barrel end, staff orb; the tip of a melee weapon
    FootFront,
    FootBack,
};

inline constexpr std::array<std::string_view, 13> kRigBoneNames{
    "root",      "hip",    "chest",      "head",   "head_top",   "overhead", "hand",
    "hand_back", "weapon", "weapon_tip", "muzzle", "foot_front", "foot_back"};

constexpr bool TryParseRigBone(std::string_view name, RigBone& out) {
    for (std::size_t i = 0; i < kRigBoneNames.size(); ++i)
        if (kRigBoneNames[i] == name) {
            out = RigBone(i);
            return true;
        }
    return false;
}

}  // namespace Engine
