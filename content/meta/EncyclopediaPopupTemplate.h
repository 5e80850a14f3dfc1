#pragma once

namespace Content {

// The encyclopedia: the melee and ranged tabs over a scrolling grid of every unit, and its entry
// ("EncyclopediaItem": the figure, name and stats, or a silhouette with "???").
class EncyclopediaPopupTemplate {
public:
    static constexpr const char* s_name = "EncyclopediaPopup";
    static constexpr const char* s_item = "EncyclopediaItem";

    EncyclopediaPopupTemplate() = delete;

    static void Register();
};

}  // namespace Content
