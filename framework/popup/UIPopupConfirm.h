#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/popup/UIPopupBehaviour.h"

namespace Quorix::Framework {

// A yes/no question. The callback runs once, after the closing animation: true only when Yes
// closed the popup; No, the back key and a background tap all answer false.
class UIPopupConfirm : public UIPopupBehaviour {
public:
    void Construct(std::string header, std::string content, std::function<void(bool)> onConfirm);

    // Authored in the template.
    void SetTxtHeader(Engine::Text* text) { _txtHeader = text; }
    void SetTxtContent(Engine::Text* text) { _txtContent = text; }
    void SetBtnYes(Engine::Button* button) { _btnYes = button; }
    void SetBtnNo(Engine::Button* button) { _btnNo = button; }

    bool confirmed() const { return _confirmed; }

protected:
    void Awake() override;

private:
    void BtnYes_OnClick();
    void BtnNo_OnClick();
    void Popup_OnClosed();

    Engine::Ref<Engine::Text> _txtHeader;
    Engine::Ref<Engine::Text> _txtContent;
    Engine::Ref<Engine::Button> _btnYes;
    Engine::Ref<Engine::Button> _btnNo;
    std::function<void(bool)> _onConfirm;
    bool _confirmed = false;
};

}  // namespace Quorix::Framework
