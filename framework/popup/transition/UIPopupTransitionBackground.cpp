/*
 * Builds a dimming image next to the popup, fades its alpha in and destroys it once the popup has
 * closed. Construction creates the object and hooks the popup's closed event and the background's
 * click; those handlers later reach the popup and the background through Refs, so each checks that
 * its object still exists.
 */
#include "framework/popup/transition/UIPopupTransitionBackground.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "framework/popup/UIPopupBehaviour.h"

namespace Quorix::Framework {

Engine::Tween UIPopupTransitionBackground::ConstructTransition(UIPopupBehaviour& popup) {
    using namespace Engine;
    _popup = &popup;
    // Held by Ref: the popup outlives its own components only while they are being destroyed.
    popup.onClosed().Add([self = Ref<UIPopupTransitionBackground>(this)] {
        if (self) self->Popup_OnClosed();
    });

    Transform* popupTransform = popup.transform();
    GameObject* bg = GameObject::Create<RectTransform>("BG", popupTransform->parent());
    // Taking the popup's index puts the background directly below it: a popup at 2 moves to 3 and
    // the background gets 2.
    bg->transform()->SetSiblingIndex(popupTransform->GetSiblingIndex());
    auto* rect = RectTransform::From(bg->transform());
    rect->SetAnchoredPosition({0.f, 0.f});
    rect->SetSizeDelta(screenSize() * 2.f);
    _objBG = bg;

    auto* image = bg->AddComponent<Image>();
    auto* button = bg->AddComponent<Button>();
    button->SetTransition(Button::Transition::None);
    button->onClick().Add([self = Ref<UIPopupTransitionBackground>(this)] {
        if (self) self->BG_OnClick();
    });

    // The tween writes alpha only, so red, green and blue have to be set here.
    image->SetColor(_color);
    // An openDuration of 0.4 with the default ratio 0.5 gives a fade of 0.2 seconds.
    return Tweens::To([image] { return image->color().a; },
                      [image](float alpha) {
                          Color c = image->color();
                          c.a = alpha;
                          image->SetColor(c);
                      },
                      _color.a, popup.openDuration() * _durationRatio)
        .From(0.f)
        .SetEase(Ease::Linear)
        .SetLink(*image);
}

void UIPopupTransitionBackground::BG_OnClick() {
    UIPopupBehaviour* popup = _popup.get();
    if (popup && _closeOnClick && popup->allowClose()) popup->Close();
}

void UIPopupTransitionBackground::Popup_OnClosed() {
    if (Engine::GameObject* bg = _objBG.get()) Engine::GameObject::Destroy(bg);
}

}  // namespace Quorix::Framework
