/*
 * Fills one row of the received-items list with a bare count, a unit figure or a gift icon. The
 * last two place their picture under the icon root, or under the row itself when no icon root is
 * set.
 */
#include "game/economy/receive/ReceiveItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/format/UtilsNumber.h"
#include "game/field/character/CharacterConfig.h"
#include "game/field/character/CharacterGUI.h"
#include "game/field/character/CharacterTemplate.h"
#include "game/ui/canvas/UITemplate.h"

namespace Game {

Engine::Text* ReceiveItem::text() {
    // The first label found is kept, so later calls do not search again while it lives.
    if (!_text) _text = GetComponentInChildren<Engine::Text>();
    return _text.get();
}

void ReceiveItem::Construct(int currencyCount) {
    if (Engine::Text* label = text()) label->SetText(std::string("x").append(std::to_string(currencyCount)));
}

void ReceiveItem::Construct(const CharacterTemplate& character, int quantity) {
    Engine::Text* label = text();  // looked up before the figure brings labels of its own
    Engine::Transform* root = _imgIcon ? _imgIcon.get() : cachedTransform();
    if (Engine::GameObject* figure = UITemplate::Instantiate(character.config().gui(), root)) {
        figure->transform()->SetLocalScale({s_characterScale, s_characterScale, s_characterScale});
        if (auto* gui = figure->GetComponentInChildren<CharacterGUI>()) gui->PlayDance();
    }
    if (label) {
        label->SetText(std::string("x").append(std::to_string(quantity)));
        // Later siblings draw over earlier ones, so the label is not hidden behind a figure under
        // the same parent.
        label->transform()->SetAsLastSibling();
    }
}

void ReceiveItem::Construct(std::string_view iconTemplate, int quantity, bool isCoin) {
    // Found before the icon is created, so a label inside the icon template cannot be taken for
    // the quantity.
    Engine::Text* label = text();
    UITemplate::Instantiate(iconTemplate, _imgIcon ? _imgIcon.get() : cachedTransform());
    // Uses the number formatter, whereas the other two variants print the plain integer.
    if (label) label->SetText(std::string("x").append(UtilsNumber::Format(float(quantity))));
    if (Engine::Text* title = _txtTitle.get())
        title->SetText(std::string("Bonus ") + (isCoin ? "Coin" : "Gem") + "s");
}

}  // namespace Game
