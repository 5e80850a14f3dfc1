#pragma once

namespace Content {

// The daily mission popup and its row template.
class MissionTemplate {
public:
    static constexpr const char* s_name = "Mission";
    static constexpr const char* s_item = "MissionItem";

    MissionTemplate() = delete;

    static void Register();
};

}  // namespace Content
