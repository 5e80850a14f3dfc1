#pragma once

namespace Content {

// The starter pack popup and its row template.
class StarterPackTemplate {
public:
    static constexpr const char* s_name = "StarterPackPopup";
    static constexpr const char* s_item = "StarterPackItem";

    StarterPackTemplate() = delete;

    static void Register();
};

}  // namespace Content
