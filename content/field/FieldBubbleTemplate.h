#pragma once

namespace Content {

// The board's bonus bubble: a soap bubble with the offered unit dancing inside, bobbing gently over
// its slot, and a trigger on its own layer that the board's touch ray finds.
class FieldBubbleTemplate {
public:
    FieldBubbleTemplate() = delete;

    static constexpr const char* s_name = "FieldBubble";
    // Physics layer of the bubble's trigger; nothing else sits on it.
    static constexpr const char* s_layer = "FieldBubble";

    static void Register();
};

}  // namespace Content
