/*
 * Turns a motion, a phase and a weapon into changes on a RigPose. ApplyRigMotion clamps the phase
 * and calls through the kMotions table; TryParseRigMotion searches the same table by name, so row
 * order ties both to the enum. The motion functions keep no state and build on what the pose
 * already holds: angles and offsets are added, scale and alpha multiplied, flash and weaponAction
 * raised by maximum. Motions can therefore be layered, and a caller wanting a single one must
 * start from a fresh pose.
 */
#include "engine/skeleton/RigMotion.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/tween/ease/Easing.h"

namespace Engine {

namespace {

float Wave(float phase) {
    return std::sin(2.f * Mathf::PI * phase);
}
// Progress through [from, to] of the clip, 0 before and 1 after.
float Span(float phase, float from, float to) {
    // Needs from < to, since equal ends would divide by zero. Span(0.5, 0.35, 0.75) is 0.15 / 0.4
    // = 0.375.
    return Mathf::Clamp01((phase - from) / (to - from));
}
float Eased(Ease ease, float t) {
    return Easing::Evaluate(ease, t);
}

// Three keys of an attack: rest -> wound up (at `windEnd`) -> struck (at `strikeEnd`) -> rest.
struct AttackKeys {
    float arm, weapon, lean, x;
};
AttackKeys Blend(const AttackKeys& a, const AttackKeys& b, float t) {
    return {Mathf::Lerp(a.arm, b.arm, t), Mathf::Lerp(a.weapon, b.weapon, t), Mathf::Lerp(a.lean, b.lean, t),
            Mathf::Lerp(a.x, b.x, t)};
}
// Needs 0 < windEnd < strikeEnd < 1. Each segment starts on the key where the previous one ended,
// so the pose doesn't jump at the boundaries, and the clip begins and ends at rest.
AttackKeys Strike(float phase, float windEnd, float strikeEnd, const AttackKeys& wound,
                  const AttackKeys& struck) {
    // Value-initialised to zeros: rest adds nothing to the pose.
    constexpr AttackKeys rest{};
    if (phase < windEnd) return Blend(rest, wound, Eased(Ease::InOutSine, Span(phase, 0.f, windEnd)));
    if (phase < strikeEnd) return Blend(wound, struck, Eased(Ease::OutQuad, Span(phase, windEnd, strikeEnd)));
    return Blend(struck, rest, Eased(Ease::InOutSine, Span(phase, strikeEnd, 1.f)));
}
void AddAttack(const AttackKeys& k, RigPose& pose) {
    pose.frontArm += k.arm;
    pose.weaponAngle += k.weapon;
    pose.bodyLean += k.lean;
    pose.rootOffset.x += k.x;
}

// Height and width move in opposition, like breathing: at p = 0.25 the figure is 1.025 high and
// 0.988 wide. The 1 + s term keeps the cape's sway from going negative.
void Idle(float p, RigWeapon, RigPose& pose) {
    float s = Wave(p);
    pose.rootScale.y *= 1.f + 0.025f * s;
    pose.rootScale.x *= 1.f - 0.012f * s;
    pose.frontArm += 4.f * s;
    pose.backArm -= 4.f * s;
    pose.headTilt += 2.f * s;
    pose.capeSway += 0.15f * (1.f + s);
}

// Each arm swings against the leg on its side. The absolute value lifts the root twice per cycle,
// at p = 0.25 and 0.75, when the legs are furthest apart.
void Move(float p, RigWeapon weapon, RigPose& pose) {
    float s = Wave(p);
    pose.frontLeg += 30.f * s;
    pose.backLeg -= 30.f * s;
    // A ranged weapon stays aimed while walking.
    pose.frontArm -= (IsRanged(weapon) ? 5.f : 22.f) * s;
    pose.backArm += 22.f * s;
    pose.rootOffset.y += 0.03f * std::fabs(s);
    pose.bodyLean += 6.f;
    pose.capeSway += 0.8f + 0.2f * s;
}

void Attack(float p, RigWeapon weapon, RigPose& pose) {
    switch (weapon) {
        // Arm and weapon angles cancel in both keys (-25 + 25, 55 - 55), and since they share one
        // blend factor they also cancel in between. Change them as a pair.
        case RigWeapon::Spear:
            // Pull back, then a level thrust: the spear counter-rotates to stay horizontal.
            AddAttack(Strike(p, 0.4f, 0.55f, {-25.f, 25.f, -6.f, -0.04f}, {55.f, -55.f, 14.f, 0.18f}), pose);
            return;
        case RigWeapon::Bow: {
            // The draw drops from full to 0 at p = 0.6, which is the release; recoil takes over at
            // the same phase.
            float draw = p < 0.6f ? Eased(Ease::OutSine, Span(p, 0.05f, 0.6f)) : 0.f;
            // The check is needed because Span is 0 before 0.6, which would give full recoil.
            // Squaring makes it die off fast: at p = 0.8 it is 0.5 * 0.5 = 0.25.
            float recoil = p < 0.6f ? 0.f : (1.f - Span(p, 0.6f, 1.f)) * (1.f - Span(p, 0.6f, 1.f));
            pose.weaponAction = std::fmax(pose.weaponAction, draw);
            pose.bodyLean -= 3.f * draw + 4.f * recoil;
            pose.frontArm += 8.f * recoil;
            pose.rootOffset.x -= 0.04f * recoil;
            return;
        }
        case RigWeapon::Gun: {
            float aim = Eased(Ease::OutSine, Span(p, 0.f, 0.35f));
            float kick = p < 0.35f ? 0.f : std::pow(1.f - Span(p, 0.35f, 0.75f), 2.f);
            // The arm stays raised until 0.75, then sinks back to its starting angle by the end.
            pose.frontArm += 6.f * aim * (1.f - Span(p, 0.75f, 1.f));
            pose.weaponAngle += 25.f * kick;
            pose.weaponAction = std::fmax(pose.weaponAction, p < 0.35f ? 0.f : 1.f - Span(p, 0.35f, 0.5f));
            pose.rootOffset.x -= 0.05f * kick;
            pose.bodyLean -= 5.f * kick;
            return;
        }
        case RigWeapon::Staff: {
            AddAttack(Strike(p, 0.5f, 0.65f, {70.f, -40.f, -4.f, 0.f}, {30.f, -70.f, 10.f, 0.05f}), pose);
            // Rises to 1 at p = 0.5, holds while Span is still 0 up to 0.65, then fades out by the
            // end.
            float glow = p < 0.5f ? Span(p, 0.f, 0.5f) : 1.f - Span(p, 0.65f, 1.f);
            pose.weaponAction = std::fmax(pose.weaponAction, glow);
            return;
        }
        case RigWeapon::Sword:
        case RigWeapon::Axe:
        case RigWeapon::None:
            // Overhead wind-up, then a downward swing with a lunge.
            AddAttack(Strike(p, 0.35f, 0.55f, {140.f, 30.f, -8.f, 0.f}, {-10.f, -20.f, 18.f, 0.12f}), pose);
            return;
    }
}

void Hit(float p, RigWeapon, RigPose& pose) {
    // Strongest at p = 0 with no lead-in, fading to nothing at p = 1.
    float k = Eased(Ease::OutQuad, 1.f - p);
    pose.flash = std::fmax(pose.flash, k);
    pose.bodyLean -= 14.f * k;
    pose.headTilt -= 10.f * k;
    pose.rootOffset.x -= 0.04f * k;
}

void Die(float p, RigWeapon, RigPose& pose) {
    float fall = Eased(Ease::InQuad, Span(p, 0.f, 0.45f));
    float bounce = std::sin(Mathf::PI * Span(p, 0.45f, 0.6f));
    // Flat at 90 degrees from p = 0.45, apart from a rebound to 82 at p = 0.525. The figure does
    // not return to rest, and alpha reaches 0 at the end.
    pose.rootRotation += 90.f * fall - 8.f * bounce;
    pose.frontArm += 50.f * fall;
    pose.backArm += 30.f * fall;
    pose.headTilt += 15.f * fall;
    pose.capeSway += fall;
    pose.flash = std::fmax(pose.flash, 0.5f * (1.f - Span(p, 0.f, 0.2f)));
    pose.alpha *= 1.f - Span(p, 0.6f, 1.f);
}

void Win(float p, RigWeapon, RigPose& pose) {
    float jump = Span(p, 0.15f, 0.85f);
    bool airborne = jump > 0.f && jump < 1.f;
    // One dip before take-off and one after landing, deepest at p = 0.075 and 0.925. Both are 0
    // where the jump begins and ends, so the phases join smoothly.
    float crouch = p < 0.15f ? std::sin(Mathf::PI * p / 0.15f)
                             : (p > 0.85f ? std::sin(Mathf::PI * (p - 0.85f) / 0.15f) : 0.f);
    // A parabola peaking at 1.2 * 0.5 * 0.5 = 0.3 rig units at mid-jump.
    pose.rootOffset.y += airborne ? 1.2f * jump * (1.f - jump) : 0.f;
    pose.rootScale.y *= 1.f - 0.12f * crouch;
    pose.rootScale.x *= 1.f + 0.08f * crouch;
    float raise = airborne ? std::sin(Mathf::PI * jump) : 0.f;
    pose.frontArm += 150.f * raise;
    pose.backArm += 150.f * raise;
    pose.frontLeg -= 15.f * raise;
    pose.backLeg += 20.f * raise;
    pose.capeSway += raise;
}

void Spawn(float p, RigWeapon, RigPose& pose) {
    // OutBack overshoots 1 before settling, so the figure briefly grows past full size.
    float grow = p < 0.7f ? Eased(Ease::OutBack, Span(p, 0.f, 0.7f)) : 1.f;
    pose.rootScale = pose.rootScale * grow;
    pose.alpha *= Mathf::Clamp01(p * 5.f);
    pose.flash = std::fmax(pose.flash, 0.7f * (1.f - Span(p, 0.f, 0.5f)));
}

void Dance(float p, RigWeapon, RigPose& pose) {
    float s = Wave(p), c = std::cos(2.f * Mathf::PI * p);
    pose.bodyLean += 12.f * s;
    pose.rootOffset.x += 0.04f * s;
    // Doubling the phase and taking the absolute value gives four hops per cycle.
    pose.rootOffset.y += 0.05f * std::fabs(Wave(2.f * p));
    pose.frontArm += 100.f + 50.f * s;
    pose.backArm += 100.f - 50.f * s;
    pose.headTilt -= 8.f * s;
    pose.frontLeg += 15.f * c;
    pose.backLeg -= 15.f * c;
    pose.capeSway += 0.5f * (1.f + s);
}

using MotionFn = void (*)(float, RigWeapon, RigPose&);
struct MotionEntry {
    std::string_view name;
    MotionFn fn;
};
// In RigMotion order.
constexpr std::array<MotionEntry, 8> kMotions{{{"idle", Idle},
                                               {"move", Move},
                                               {"attack", Attack},
                                               {"hit", Hit},
                                               {"die", Die},
                                               {"win", Win},
                                               {"spawn", Spawn},
                                               {"dance", Dance}}};

}  // namespace

void ApplyRigMotion(RigMotion motion, float phase, RigWeapon weapon, RigPose& pose) {
    // The array index is unchecked, so the motion must be one of the enum's values.
    kMotions[std::size_t(motion)].fn(Mathf::Clamp01(phase), weapon, pose);
}

bool TryParseRigMotion(std::string_view name, RigMotion& out) {
    for (std::size_t i = 0; i < kMotions.size(); ++i)
        if (kMotions[i].name == name) {
            out = RigMotion(i);
            return true;
        }
    // An unknown name leaves `out` untouched.
    return false;
}

}  // namespace Engine
