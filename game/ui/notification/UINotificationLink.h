#pragma once

#include <string>

namespace Game {

// The one-line toast, as the game reaches it. The toast itself lives in the service layer, which the
// game cannot include; the layer that sees both binds it at start-up.
class UINotificationLink {
public:
    using PushFunction = void (*)(const std::string& message);

    UINotificationLink() = delete;

    static void Bind(PushFunction push) { s_push = push; }
    static bool isBound() { return s_push != nullptr; }
    // Shows the message; without a binding it is only logged, so nothing is lost.
    static void Push(const std::string& message);

private:
    static inline PushFunction s_push = nullptr;
};

}  // namespace Game
