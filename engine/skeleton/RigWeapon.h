#pragma once

namespace Engine {

// What a rig holds in its front hand; it picks the attack clip's motion (swing, thrust or shot).
enum class RigWeapon { None, Sword, Axe, Spear, Bow, Staff, Gun };

// Held out front and fired rather than swung.
constexpr bool IsRanged(RigWeapon weapon) {
    return weapon == RigWeapon::Bow || weapon == RigWeapon::Staff || weapon == RigWeapon::Gun;
}

}  // namespace Engine
