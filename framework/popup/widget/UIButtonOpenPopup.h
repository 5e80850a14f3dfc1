#pragma once

#include <string>
#include <utility>

#include "framework/events/EventList.h"
#include "framework/popup/widget/UIButtonBase.h"

namespace Quorix::Framework {

class UIPopupBehaviour;

// Opens a popup template when pressed.
class UIButtonOpenPopup : public UIButtonBase {
public:
    const std::string& popup() const { return _popup; }
    // Authored in the template: the name of the popup template.
    void SetPopup(std::string templateName) { _popup = std::move(templateName); }

    // Creates the popup, tells eventSpawnPopup and HandleSpawnPopup, and returns it (nullptr when
    // the template cannot be made).
    UIPopupBehaviour* SpawnPopup();

    EventList<UIPopupBehaviour&> eventSpawnPopup;

protected:
    void Button_OnClick() override { SpawnPopup(); }
    virtual void HandleSpawnPopup(UIPopupBehaviour& /*popup*/) {}

private:
    std::string _popup;
};

}  // namespace Quorix::Framework
