/*
 * Resolves a clip curve to the one thing it drives, then writes evaluated values there. Bind
 * leaves at most one of setter, canvas group and transform set, and Apply picks among them by the
 * stored kind. A destination that was not found stays empty, which turns Apply into a no-op.
 */
#include "engine/animation/AnimationTarget.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/core/CanvasGroup.h"

namespace Engine {

void AnimationTarget::Bind(Transform& root, const AnimationClip::Curve& curve, const FloatSetter* custom,
                           std::string_view owner, std::string_view clip) {
    using Kind = AnimationProperty::Kind;
    _kind = curve.property.kind;
    // Targets are reused when a layer changes clip, so the old destination must go before any
    // early return below.
    _transform.Reset();
    _group.Reset();
    _setter = nullptr;
    auto warn = [&](const std::string& problem) {
        Log::Warning("Animator " + std::string(owner) + ": clip \"" + std::string(clip) + "\" " + problem);
    };
    if (_kind == Kind::Float) {
        // Only the address is kept, so the setter must outlive this binding. The curve's path
        // plays no part for a Float.
        _setter = custom;
        if (!custom) warn("animates \"" + curve.property.name + "\", which nothing is bound to");
        return;
    }
    Transform* target = curve.path.empty() ? &root : root.Find(curve.path);
    if (!target) return warn("animates \"" + curve.path + "\", which is not below the animator");
    if (_kind == Kind::Alpha) {
        _group = target->gameObject()->GetComponent<CanvasGroup>();
        if (!_group) warn("animates the alpha of \"" + target->name() + "\", which has no CanvasGroup");
        return;
    }
    _transform = target;
}

void AnimationTarget::Apply(float value) const {
    using Kind = AnimationProperty::Kind;
    if (_kind == Kind::Float) {
        if (_setter) (*_setter)(value);
        return;
    }
    if (_kind == Kind::Alpha) {
        if (CanvasGroup* g = _group.get()) g->SetAlpha(value);
        return;
    }
    Transform* t = _transform.get();
    if (!t) return;
    // Starting from the current vectors keeps the other axes: PositionX with 5 on (1, 2, 3) gives
    // (5, 2, 3).
    Vector3 p = t->localPosition(), s = t->localScale();
    switch (_kind) {
        case Kind::PositionX:
            p.x = value;
            break;
        case Kind::PositionY:
            p.y = value;
            break;
        case Kind::PositionZ:
            p.z = value;
            break;
        case Kind::ScaleX:
            s.x = value;
            break;
        case Kind::ScaleY:
            s.y = value;
            break;
        case Kind::ScaleZ:
            s.z = value;
            break;
        case Kind::Scale:
            s = {value, value, value};
            break;
        case Kind::RotationZ: {
            Vector3 e = t->localEulerAngles();
            t->SetLocalEulerAngles({e.x, e.y, value});
            return;
        }
        case Kind::Alpha:
        case Kind::Float:
            return;
    }
    // At most one of the two differs here, and an unchanged value skips its setter.
    if (p != t->localPosition()) t->SetLocalPosition(p);
    if (s != t->localScale()) t->SetLocalScale(s);
}

}  // namespace Engine
