/*
 * Declares the step that takes a local position to the vector stored in its base class. The
 * overrides read, write, measure and tween that one quantity, and the snapping flag reaches
 * CreateTween alone.
 */
#pragma once

#include "framework/sequence/step/AnimationSequenceStepTransform.h"

namespace Quorix::Framework {

// Moves a transform's local position.
class AnimationSequenceStepTransformMove final : public AnimationSequenceStepTransform {
public:
    // CreateTween reads the flag when it runs, so set it before the tween is made.
    void SetSnapping(bool snapping) { _snapping = snapping; }

protected:
    std::string_view labelFormat() const override { return "{0}: DOLocalMove"; }
    Engine::TweenValue Read(const Engine::Transform& transform) const override;
    void Write(Engine::Transform& transform, const Engine::TweenValue& value) const override;
    float Distance(const Engine::TweenValue& from, const Engine::TweenValue& to) const override;
    Engine::Tween CreateTween(Engine::Transform& transform, const Engine::TweenValue& from,
                              const Engine::TweenValue& to, float duration) const override;

private:
    bool _snapping = false;
};

}  // namespace Quorix::Framework
