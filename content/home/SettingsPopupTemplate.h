#pragma once

namespace Engine {
class Transform;
}

namespace Content {

// The settings popup (music, sound and vibration switches, the version) and the gear button of the
// home screen that opens it.
class SettingsPopupTemplate {
public:
    SettingsPopupTemplate() = delete;

    static constexpr const char* s_name = "SettingsPopup";

    static void Register();
    // The gear button "BtnSettings" in the top-left corner of `panel`, under the counters.
    static void BuildGear(Engine::Transform* panel);
};

}  // namespace Content
