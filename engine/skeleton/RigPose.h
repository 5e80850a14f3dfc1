#pragma once

#include "engine/core/Math.h"

namespace Engine {

// How far a procedural rig is from its rest stance. Clips add their offsets; angles are in degrees
// with positive meaning "towards the facing direction" (+x): an arm at +90 points straight ahead.
struct RigPose {
    Vector2 rootOffset;           // rig units, whole figure
    float rootRotation = 0.f;     // degrees about the feet, positive tips backwards (falling)
    Vector2 rootScale{1.f, 1.f};  // about the feet
    float bodyLean = 0.f;         // about the hips
    float headTilt = 0.f;
    float frontArm = 0.f;  // the weapon arm
    float backArm = 0.f;
    float frontLeg = 0.f;
    float backLeg = 0.f;
    float weaponAngle = 0.f;   // relative to the front arm
    float weaponAction = 0.f;  // 0..1: bow draw, muzzle flash, staff glow
    float capeSway = 0.f;      // 0 hangs, 1 blown back
    float flash = 0.f;         // 0..1 towards white
    float alpha = 1.f;
};

}  // namespace Engine
