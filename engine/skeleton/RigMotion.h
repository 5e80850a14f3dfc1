#pragma once

#include <string_view>

#include "engine/skeleton/RigPose.h"
#include "engine/skeleton/RigWeapon.h"

namespace Engine {

// The procedural movements a rig clip can play.
enum class RigMotion { Idle, Move, Attack, Hit, Die, Win, Spawn, Dance };

// Adds the motion's offsets at `phase` (0..1 through the clip) to `pose`. The weapon picks the
// attack: a swing, a thrust (spear) or a shot (bow, staff, gun).
void ApplyRigMotion(RigMotion motion, float phase, RigWeapon weapon, RigPose& pose);

// "idle", "move", ... ; false for an unknown name.
bool TryParseRigMotion(std::string_view name, RigMotion& out);

}  // namespace Engine
