#include "engine/physics/geometry/Box2DMath.h"

#include <box2d/b2_body.h>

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

float PlanarAngle(const Transform& transform) {
    Vector3 right = transform.right();
    // A transform turned edge-on about x or y has no planar angle left; treat it as unrotated.
    return right.x == 0.f && right.y == 0.f ? 0.f : std::atan2(right.y, right.x);
}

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

void PlaceBodyAtTransform(b2Body& body, const Component& owner, bool& refused) {
    b2Transform pose;
    if (!ReadPlanarPose(*owner.transform(), pose)) {
        RefusePose(owner, refused);
        return;
    }
    refused = false;
    body.SetTransform(pose.p, pose.q.GetAngle());
    if (!body.IsEnabled()) body.SetEnabled(true);
}

}  // namespace Engine
