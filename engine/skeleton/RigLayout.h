#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/skeleton/RigBone.h"

namespace Engine {

struct RigDescription;
struct RigPose;

// Where the joints of a posed rig are, worked out once per pose and shared by the painter and the
// bone look-ups. Points are in rig space (feet at the origin, y up, facing +x, before the rig's
// scale and root motion); `root` maps rig space into the object's local space.
struct RigLayout {
    Affine2 root;
    float bodyAngle = 0.f;  // degrees counter-clockwise
    float headAngle = 0.f;
    float weaponAngle = 0.f;  // of the weapon's axis from +y, counter-clockwise
    Vector2 hip, neck, head;
    Vector2 frontShoulder, backShoulder, frontHand, backHand;
    Vector2 frontHip, backHip, frontFoot, backFoot;
    Vector2 weaponDirection, weaponTip;
    float headRadius = 0.f;

    static RigLayout Compute(const RigDescription& rig, const RigPose& pose);

    // The bone in the object's local space.
    Vector2 Bone(RigBone bone) const;

    // How far along its length a weapon reaches ahead of the hand (spears and staffs are held
    // a third of the way up; a bow's reach is the nocked arrow).
    static float WeaponReach(const RigDescription& rig);
    // How far behind the bow's grip the string is drawn, for a draw of 0..1.
    static float BowPull(float draw) { return 0.05f + 0.15f * draw; }
};

}  // namespace Engine
