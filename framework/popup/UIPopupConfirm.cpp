#include "framework/popup/UIPopupConfirm.h"

#include <utility>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"

namespace Quorix::Framework {

void UIPopupConfirm::Construct(std::string header, std::string content, std::function<void(bool)> onConfirm) {
    if (Engine::Text* text = _txtHeader.get()) text->SetText(std::move(header));
    if (Engine::Text* text = _txtContent.get()) text->SetText(std::move(content));
    _onConfirm = std::move(onConfirm);
}

void UIPopupConfirm::Awake() {
    UIPopupBehaviour::Awake();
    // The buttons are children of the popup and go with it.
    if (Engine::Button* yes = _btnYes.get()) yes->onClick().Add([this] { BtnYes_OnClick(); });
    if (Engine::Button* no = _btnNo.get()) no->onClick().Add([this] { BtnNo_OnClick(); });
    onClosed().Add([this] { Popup_OnClosed(); });
}

void UIPopupConfirm::BtnYes_OnClick() {
    // A press the popup would drop (still opening) must not turn a later No into a Yes.
    if (phase() != Phase::Shown) return;
    _confirmed = true;
    ForceClose();
}

void UIPopupConfirm::BtnNo_OnClick() {
    ForceClose();
}

void UIPopupConfirm::Popup_OnClosed() {
    if (_onConfirm) _onConfirm(_confirmed);
}

}  // namespace Quorix::Framework
