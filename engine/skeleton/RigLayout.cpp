/*
 * Works out the joints of a rig from its description and a pose, then answers look-ups of single
 * bones. Compute goes outward from the hip, each joint building on the one before it: neck, head
 * and shoulders, then hands and weapon tip, and the legs separately. Angles are in degrees and
 * grow counter-clockwise. Bone picks one of the stored points and maps it through the root
 * transform, so it needs a layout that Compute has filled.
 */
#include "engine/skeleton/RigLayout.h"

#include <cmath>

#include "engine/skeleton/RigDescription.h"
#include "engine/skeleton/RigPose.h"

namespace Engine {

namespace {

// Unit vector of an angle measured from straight down, positive towards the facing side (+x).
Vector2 FromDown(float degrees) {
    // 0 degrees gives (0, -1), straight down, and 90 gives (1, 0), straight ahead.
    float r = degrees * Mathf::Deg2Rad;
    return {std::sin(r), -std::cos(r)};
}

Vector2 Rotated(float degrees, Vector2 v) {
    return Affine2::Rotate(degrees).ApplyVector(v);
}

// The stance a weapon is held in when nothing moves: front arm from straight down, weapon relative
// to the arm (90 = along the arm turned to point ahead), back arm.
struct Rest {
    float frontArm, weapon, backArm;
};
Rest RestFor(RigWeapon weapon) {
    switch (weapon) {
        case RigWeapon::None:
            return {12.f, 0.f, -10.f};
        case RigWeapon::Sword:
            return {15.f, 115.f, -10.f};
        case RigWeapon::Axe:
            return {15.f, 110.f, -10.f};
        case RigWeapon::Spear:
            return {35.f, 55.f, -15.f};
        case RigWeapon::Bow:
            return {80.f, 10.f, 60.f};
        case RigWeapon::Staff:
            return {25.f, 155.f, -10.f};
        case RigWeapon::Gun:
            return {75.f, 15.f, 55.f};
    }
    return {};
}

}  // namespace

// A spear of length 0.5 reaches 0.72 * 0.5 = 0.36 ahead of the hand. The bow's reach is fixed and
// ignores weaponLength.
float RigLayout::WeaponReach(const RigDescription& rig) {
    switch (rig.weapon) {
        case RigWeapon::None:
            return 0.f;
        case RigWeapon::Spear:
            return 0.72f * rig.weaponLength;
        case RigWeapon::Staff:
            return 0.7f * rig.weaponLength;
        case RigWeapon::Bow:
            return 0.22f;
        case RigWeapon::Sword:
        case RigWeapon::Axe:
        case RigWeapon::Gun:
            return rig.weaponLength;
    }
    return 0.f;
}

RigLayout RigLayout::Compute(const RigDescription& rig, const RigPose& pose) {
    RigLayout l;
    l.root = Affine2::Scale({rig.scale, rig.scale}) * Affine2::Translate(pose.rootOffset) *
             Affine2::Rotate(pose.rootRotation) * Affine2::Scale(pose.rootScale);

    const float w = rig.bodyWidth, h = rig.bodyHeight, legs = rig.legLength;
    Rest rest = RestFor(rig.weapon);
    // Leaning forward turns the body clockwise, and the arms with it.
    l.bodyAngle = -pose.bodyLean;
    l.headAngle = l.bodyAngle - pose.headTilt;
    l.headRadius = 0.5f * rig.headSize;

    // The hip sits one leg length above the origin, so a leg hanging straight down puts its foot
    // at y = 0. The body leans about this point, which itself stays put.
    l.hip = {0.f, legs};
    l.neck = l.hip + Rotated(l.bodyAngle, {0.f, h});
    // The centre lies less than one radius above the neck, so the head overlaps the body: a head
    // size of 0.3 has radius 0.15 and sits 0.1275 up.
    l.head = l.neck + Rotated(l.headAngle, {0.f, 0.85f * l.headRadius});
    l.frontShoulder = l.hip + Rotated(l.bodyAngle, {0.18f * w, 0.82f * h});
    l.backShoulder = l.hip + Rotated(l.bodyAngle, {-0.12f * w, 0.85f * h});

    float frontArm = rest.frontArm + pose.frontArm - pose.bodyLean;
    l.frontHand = l.frontShoulder + FromDown(frontArm) * rig.armLength;
    // The weapon angle builds on the arm's, so the weapon swings along with the arm. A sword at
    // rest has 15 + 115 = 130 degrees from straight down, pointing ahead and upwards.
    float weapon = frontArm + rest.weapon + pose.weaponAngle;
    l.weaponDirection = FromDown(weapon);
    // Adding 180 changes the reference from straight down to straight up. The result is not
    // wrapped and may exceed 360.
    l.weaponAngle = weapon + 180.f;
    l.weaponTip = l.frontHand + l.weaponDirection * WeaponReach(rig);

    // An archer's back hand holds the string wherever the draw has pulled it.
    if (rig.weapon == RigWeapon::Bow)
        l.backHand = l.frontHand - l.weaponDirection * BowPull(pose.weaponAction);
    else
        l.backHand = l.backShoulder + FromDown(rest.backArm + pose.backArm - pose.bodyLean) * rig.armLength;

    l.frontHip = {0.2f * w, legs};
    l.backHip = {-0.2f * w, legs};
    // Legs take no part in the body's lean. A swung foot moves on an arc and so rises: at 60
    // degrees it is half a leg length up.
    l.frontFoot = l.frontHip + FromDown(pose.frontLeg) * legs;
    l.backFoot = l.backHip + FromDown(pose.backLeg) * legs;
    return l;
}

Vector2 RigLayout::Bone(RigBone bone) const {
    Vector2 p;
    switch (bone) {
        case RigBone::Root:
            p = {};
            break;
        case RigBone::Hip:
            p = hip;
            break;
        case RigBone::Chest:
            p = neck;
            break;
        case RigBone::Head:
            p = head;
            break;
        case RigBone::HeadTop:
            p = head + Rotated(headAngle, {0.f, headRadius});
            break;
        case RigBone::Overhead:
            // Measured straight up rather than along the head's tilt, unlike HeadTop, so the point
            // stays directly above the head's centre.
            p = head + Vector2{0.f, headRadius + 0.12f};
            break;
        case RigBone::Hand:
            p = frontHand;
            break;
        case RigBone::HandBack:
            p = backHand;
            break;
        case RigBone::Weapon:
            p = frontHand;
            break;
        case RigBone::WeaponTip:
            p = weaponTip;
            break;
        case RigBone::Muzzle:
            p = weaponTip;
            break;  // every weapon fires from its tip
        case RigBone::FootFront:
            p = frontFoot;
            break;
        case RigBone::FootBack:
            p = backFoot;
            break;
    }
    // Every case above leaves its point in rig space; the root transform is applied once, here.
    return root.Apply(p);
}

}  // namespace Engine
