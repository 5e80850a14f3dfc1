/*
 * Connects the first popup's two buttons to their actions. Awake hooks up whatever Bind supplied;
 * opening the second popup is left to the button widget, which reports the spawned popup here so
 * that it can be given its question and an answer callback.
 */
#include "content/demo/DemoPopup.h"

#include "framework/popup/UIPopupConfirm.h"

namespace Content {

using Quorix::Framework::UIPopupBehaviour;

void DemoPopup::Bind(UIPopupBehaviour* popup, Engine::Button* btnClose,
                     Quorix::Framework::UIButtonOpenPopup* btnConfirm, Engine::Text* txtAnswer) {
    _popup = popup;
    _btnClose = btnClose;
    _btnConfirm = btnConfirm;
    _txtAnswer = txtAnswer;
}

void DemoPopup::Awake() {
    // A button that isn't bound by the time Awake runs gets no handler.
    if (Engine::Button* close = _btnClose.get())
        close->onClick().Add([this] {
            if (UIPopupBehaviour* popup = _popup.get()) popup->Close();
        });
    if (auto* confirm = _btnConfirm.get())
        confirm->eventSpawnPopup.Subscribe(this, &DemoPopup::BtnConfirm_SpawnPopup);
}

void DemoPopup::OnDestroy() {
    // The reference is read again because the button may already have been destroyed before this
    // component.
    if (auto* confirm = _btnConfirm.get())
        confirm->eventSpawnPopup.Unsubscribe(this, &DemoPopup::BtnConfirm_SpawnPopup);
}

void DemoPopup::BtnConfirm_SpawnPopup(UIPopupBehaviour& popup) {
    // The event passes the base type; a popup of another kind is left as it is.
    auto* confirm = dynamic_cast<Quorix::Framework::UIPopupConfirm*>(&popup);
    if (!confirm) return;
    // The answer comes after the confirm popup's closing; this popup may be gone by then.
    confirm->Construct("Second popup",
                       "Opened over the first one.\nThe back key or a tap outside answers No.",
                       [self = Engine::Ref<DemoPopup>(this)](bool yes) {
                           if (self) self->Confirm_Answered(yes);
                       });
}

void DemoPopup::Confirm_Answered(bool yes) {
    if (Engine::Text* answer = _txtAnswer.get())
        answer->SetText(yes ? "Last answer: Yes" : "Last answer: No");
}

}  // namespace Content
