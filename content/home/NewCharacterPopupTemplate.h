#pragma once

namespace Content {

// The popup that celebrates a unit level reached for the first time.
class NewCharacterPopupTemplate {
public:
    static constexpr const char* s_name = "NewCharacterPopup";

    NewCharacterPopupTemplate() = delete;

    static void Register();
};

}  // namespace Content
