#include "engine/physics/geometry/Box2DMath.h"

#include <box2d/b2_body.h>

#include <bit>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/GameObject.h"

namespace Engine {

std::string FormatVector(Vector2 v) {
    std::string text = "(";
    text += std::to_string(v.x);
    text += ", ";
    text += std::to_string(v.y);
    text += ")";
    return text;
}

namespace {

float AngleOf(Vector2 right) {
    // A transform turned edge-on about x or y has no planar angle left; treat it as unrotated.
    return right.x == 0.f && right.y == 0.f ? 0.f : std::atan2(right.y, right.x);
}

// Bit for bit, so that -0 and +0 (atan2 tells them apart) or two NaNs are never taken for each other.
bool SameBits(Vector2 a, Vector2 b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

float PlanarAngle(const Transform& transform) { return AngleOf(transform.right().xy()); }

bool ReadPlanarPose(const Transform& transform, b2Transform& out) {
    Vector3 position = transform.position();
    float angle = PlanarAngle(transform);
    if (!IsUsablePoint(position.xy()) || !std::isfinite(angle)) return false;
    out.Set(ToB2(position.xy()), angle);
    return true;
}

void RefusePose(const Component& owner, bool& refused) {
    if (!refused)
        Log::Error("Physics2D: '" + owner.name() + "' is at " + FormatVector(owner.transform()->position().xy()) +
                   ", not a finite position in range; its physics keeps the last good pose");
    refused = true;
}

void PlaceBodyAtTransform(b2Body& body, const Component& owner, PlanarAngleMemo& memo, bool& refused) {
    const Transform& transform = *owner.transform();
    const Vector2 right = transform.right().xy();
    if (!SameBits(right, memo.right)) {
        memo.right = right;
        memo.angle = AngleOf(right);
        // The body gets the angle of the rotation a pose at that angle holds, as it always has.
        memo.bodyAngle = std::isfinite(memo.angle) ? b2Rot(memo.angle).GetAngle() : memo.angle;
    }
    const Vector3 position = transform.position();
    if (!IsUsablePoint(position.xy()) || !std::isfinite(memo.angle)) {
        RefusePose(owner, refused);
        return;
    }
    refused = false;
    body.SetTransform(ToB2(position.xy()), memo.bodyAngle);
    if (!body.IsEnabled()) body.SetEnabled(true);
}

}  // namespace Engine
