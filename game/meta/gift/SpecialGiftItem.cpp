/*
 * Fills one gift tile, adding the icon's template under its root and writing the quantity; a
 * missing root, icon name or text skips just that part.
 */
#include "game/meta/gift/SpecialGiftItem.h"

#include "game/core/format/UtilsNumber.h"
#include "game/ui/canvas/UITemplate.h"

namespace Game {

void SpecialGiftItem::Construct(const SpecialGiftConfig& config) {
    if (Engine::Transform* root = _imgIcon.get(); root && !config.icon.empty()) UITemplate::Instantiate(config.icon, root);
    if (Engine::Text* text = _textQuantity.get()) text->SetText("x" + UtilsNumber::Format(float(config.quantity)));
}

}  // namespace Game
