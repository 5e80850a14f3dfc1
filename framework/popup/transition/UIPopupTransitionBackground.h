#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/popup/transition/UIPopupTransition.h"

namespace Quorix::Framework {

// Dims everything below the popup with a full-screen background "BG" placed right under it; a tap
// on the background closes the popup when both it and the popup allow that.
class UIPopupTransitionBackground final : public UIPopupTransition {
public:
    Engine::Tween ConstructTransition(UIPopupBehaviour& popup) override;

    bool closeOnClick() const { return _closeOnClick; }
    void SetCloseOnClick(bool close) { _closeOnClick = close; }
    Engine::Color color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }
    float durationRatio() const { return _durationRatio; }
    void SetDurationRatio(float ratio) { _durationRatio = ratio; }
    Engine::GameObject* objBG() const { return _objBG.get(); }

private:
    void BG_OnClick();
    void Popup_OnClosed();

    bool _closeOnClick = true;
    Engine::Color _color{0.f, 0.f, 0.f, 0.6f};
    float _durationRatio = 0.5f;
    Engine::Ref<UIPopupBehaviour> _popup;
    Engine::Ref<Engine::GameObject> _objBG;
};

}  // namespace Quorix::Framework
