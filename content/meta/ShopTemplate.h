#pragma once

namespace Content {

// The shop popup with its unit and booster tabs, and the unit row template.
class ShopTemplate {
public:
    static constexpr const char* s_name = "Shop";
    static constexpr const char* s_characterItem = "ShopCharacterItem";

    ShopTemplate() = delete;

    static void Register();
};

}  // namespace Content
