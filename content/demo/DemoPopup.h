#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/widget/UIButtonOpenPopup.h"

namespace Content {

// Controller of the popup demo's first popup: a close button, and a button that asks a question in
// the stock confirm popup over this one and shows the answer.
class DemoPopup final : public Engine::Component {
public:
    void Bind(Quorix::Framework::UIPopupBehaviour* popup, Engine::Button* btnClose,
              Quorix::Framework::UIButtonOpenPopup* btnConfirm, Engine::Text* txtAnswer);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BtnConfirm_SpawnPopup(Quorix::Framework::UIPopupBehaviour& popup);
    void Confirm_Answered(bool yes);

    Engine::Ref<Quorix::Framework::UIPopupBehaviour> _popup;
    Engine::Ref<Engine::Button> _btnClose;
    Engine::Ref<Quorix::Framework::UIButtonOpenPopup> _btnConfirm;
    Engine::Ref<Engine::Text> _txtAnswer;
};

}  // namespace Content
