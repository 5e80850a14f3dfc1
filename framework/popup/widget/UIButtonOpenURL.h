/*
 * Holds an address and opens it when the button found by the base class is clicked.
 */
#pragma once

#include <string>
#include <utility>

#include "framework/popup/widget/UIButtonBase.h"

namespace Quorix::Framework {

// Opens a web address when pressed.
class UIButtonOpenURL final : public UIButtonBase {
public:
    const std::string& strURL() const { return _strURL; }
    void SetStrURL(std::string url) { _strURL = std::move(url); }

protected:
    void Button_OnClick() override;

private:
    // Empty until SetStrURL is called.
    std::string _strURL;
};

}  // namespace Quorix::Framework
