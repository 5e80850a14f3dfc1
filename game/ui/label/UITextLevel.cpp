/*
 * Writes the battle index plus one into the label once, at Start: index 2 reads "Level 3".
 */
#include "game/ui/label/UITextLevel.h"

#include <string>

#include "engine/ui/graphics/Text.h"
#include "game/core/data/DataBattle.h"

namespace Game {

void UITextLevel::Start() {
    if (Engine::Text* label = text())
        label->SetText("Level " + std::to_string(DataBattle::index().value() + 1));
}

}  // namespace Game
