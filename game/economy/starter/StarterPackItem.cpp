/*
 * Fills one row of the popup from a configured entry: a coin entry shows its picture and formatted
 * amount, a unit entry hides that picture and gets the unit's figure and a count.
 */
#include "game/economy/starter/StarterPackItem.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/format/UtilsNumber.h"
#include "game/economy/starter/StarterPackConfigItem.h"
#include "game/field/character/CharacterConfig.h"
#include "game/field/character/CharacterManager.h"
#include "game/ui/canvas/UITemplate.h"

namespace Game {

bool StarterPackItem::Construct(const StarterPackConfigItem& item) {
    const bool isCharacter = item.type == StarterPackItemType::Character;
    if (Engine::GameObject* go = _goCurrency.get()) go->SetActive(!isCharacter);
    if (!isCharacter) {
        if (Engine::Text* text = _txtQuantity.get()) text->SetText(UtilsNumber::Format(float(item.quantity)));
        return true;
    }
    // An unknown id stops here, with the coin picture already hidden and the quantity text
    // untouched.
    const CharacterTemplate* unit = CharacterManager::GetById(item.character);
    if (!unit) {
        Engine::Log::Error("StarterPackItem: no unit '" + item.character + "' to show");
        return false;
    }
    // Without an authored root the figure hangs under the row itself.
    Engine::Transform* root = _itemRoot ? _itemRoot.get() : cachedTransform();
    if (Engine::GameObject* figure = UITemplate::Instantiate(unit->config().gui(), root)) {
        figure->transform()->SetLocalScale({s_scale, s_scale, s_scale});
        _gui = figure;
    }
    // A quantity of 3 reads "x3".
    if (Engine::Text* text = _txtQuantity.get())
        text->SetText(std::string("x").append(std::to_string(item.quantity)));
    return true;
}

}  // namespace Game
