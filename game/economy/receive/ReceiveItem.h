#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/CachedComponent.h"

namespace Game {

class CharacterTemplate;

// One row of the received-items popup: a picture and its count, and on icon rows a title.
class ReceiveItem : public Quorix::Framework::CachedComponent {
public:
    // The unit figure's scale in a row.
    static constexpr float s_characterScale = 0.3f;

    // Authored in the template, before the row wakes. The picture stands at the icon's place.
    void SetImgIcon(Engine::Transform* icon) { _imgIcon = icon; }
    void SetTxtTitle(Engine::Text* text) { _txtTitle = text; }
    void SetText(Engine::Text* text) { _text = text; }

    Engine::Transform* imgIcon() const { return _imgIcon.get(); }
    Engine::Text* txtTitle() const { return _txtTitle.get(); }
    // The count label: the one set in the template, else the first label among the children.
    Engine::Text* text();

    // A currency row: "x{count}" beside the currency picture of the template.
    void Construct(int currencyCount);
    // A unit row: the unit's menu figure and "x{quantity}", the label drawn over the figure.
    void Construct(const CharacterTemplate& character, int quantity);
    // An icon row: the picture template, "x" and the formatted quantity, and the title "Bonus Coins"
    // (or "Bonus Gems") when the row has one.
    void Construct(std::string_view iconTemplate, int quantity, bool isCoin);

private:
    Engine::Ref<Engine::Transform> _imgIcon;
    Engine::Ref<Engine::Text> _txtTitle;
    Engine::Ref<Engine::Text> _text;
};

}  // namespace Game
