/*
 * Writes the application version into the label once, at Start; without a label nothing happens.
 */
#include "game/ui/label/UITextGameVersion.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/ui/graphics/Text.h"

namespace Game {

void UITextGameVersion::Start() {
    if (Engine::Text* label = text()) label->SetText("Version: " + std::string(Engine::Application::version()));
}

}  // namespace Game
