/*
 * Puts the given message into the popup's label, and does nothing when no label is set.
 */
#include "framework/popup/UIPopupMessage.h"

#include <utility>

#include "engine/ui/graphics/Text.h"

namespace Quorix::Framework {

void UIPopupMessage::Construct(std::string msg) {
    if (Engine::Text* text = _txtContent.get()) text->SetText(std::move(msg));
}

}  // namespace Quorix::Framework
