/*
 * Passes a message to the bound toast function, or logs a warning when there is none.
 */
#include "game/ui/notification/UINotificationLink.h"

#include "engine/core/Log.h"

namespace Game {

void UINotificationLink::Push(const std::string& message) {
    if (s_push)
        s_push(message);
    else
        Engine::Log::Warning("UINotificationLink: no toast bound for \"" + message + "\"");
}

}  // namespace Game
