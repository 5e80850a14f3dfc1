#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ease/Ease.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/core/CachedComponent.h"

namespace Game {

// The drift of the home screen's reward bubble: endlessly there and back between two anchors, and
// up and down, from a randomly chosen side.
class RewardDropMovement : public Quorix::Framework::CachedComponent {
public:
    struct Settings {
        float horizontalDuration = 1.f;
        Engine::Ease horizontalEase = Engine::Ease::Unset;
        // Anchored y the vertical root bobs to.
        float verticalHeight = 0.f;
        float verticalDuration = 1.f;
        Engine::Ease verticalEase = Engine::Ease::Unset;
    };

    // Authored in the template, before the component wakes.
    void SetRoots(Engine::RectTransform* horizontal, Engine::RectTransform* vertical) {
        _rootHorizontal = horizontal;
        _rootVertical = vertical;
    }
    void SetRenderer(Engine::Transform* renderer) { _renderer = renderer; }
    void SetAnchors(Engine::Transform* left, Engine::Transform* right) {
        _anchorLeft = left;
        _anchorRight = right;
    }
    void SetSettings(const Settings& settings);

    Engine::RectTransform* rootHorizontal() const { return _rootHorizontal.get(); }
    Engine::RectTransform* rootVertical() const { return _rootVertical.get(); }
    Engine::Transform* renderer() const { return _renderer.get(); }
    Engine::Transform* anchorLeft() const { return _anchorLeft.get(); }
    Engine::Transform* anchorRight() const { return _anchorRight.get(); }
    bool isDrifting() const { return _tweenHorizontal.IsPlaying(); }

    // Plays (true) or pauses (false) both drifts.
    void SetEnabled(bool enabled);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::RectTransform> _rootHorizontal;
    Engine::Ref<Engine::RectTransform> _rootVertical;
    Engine::Ref<Engine::Transform> _renderer;
    Engine::Ref<Engine::Transform> _anchorLeft;
    Engine::Ref<Engine::Transform> _anchorRight;
    float _horizontalDuration = 1.f;
    Engine::Ease _horizontalEase = Engine::Ease::Unset;
    float _verticalHeight = 0.f;
    float _verticalDuration = 1.f;
    Engine::Ease _verticalEase = Engine::Ease::Unset;
    Engine::Tween _tweenHorizontal;
    Engine::Tween _tweenVertical;
};

}  // namespace Game
