/*
 * Runs a countdown by using the component's enabled state as its running flag. Construct sets the
 * time and enables it, Update subtracts frame time and switches it off at zero. Derived classes
 * turn the time into numbers in UpdateTimeDisplay and pass them to ShowText, which formats them
 * only when something changed.
 */
#include "game/ui/label/UITextTimeCountdown.h"

#include <charconv>
#include <cstddef>

#include "engine/core/Time.h"
#include "engine/ui/graphics/Text.h"

namespace Game {

void UITextTimeCountdown::Awake() {
    // Idle until constructed.
    Component::SetEnabled(false);
}

void UITextTimeCountdown::Construct(float timeRemain) {
    _timeRemain = timeRemain;
    UpdateTimeDisplay(timeRemain);
    Component::SetEnabled(timeRemain > 0.f);
}

void UITextTimeCountdown::Update() {
    _timeRemain -= _unscaledTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    if (_timeRemain <= 0.f) {
        _timeRemain = 0.f;
        // Switched off before the event, so a listener may call Construct to start again; the
        // display below then shows the new time.
        Component::SetEnabled(false);
        eventTimeUp.Invoke();
    }
    UpdateTimeDisplay(_timeRemain);
}

std::string UITextTimeCountdown::Format(std::string_view format, std::initializer_list<int> values) {
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const std::size_t open = format.find('{', i);
        const std::size_t close = open == std::string_view::npos ? open : format.find('}', open);
        // An opening brace that is never closed ends the parsing, and the rest is copied as
        // written.
        if (close == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        out.append(format.substr(i, open - i));
        const std::string_view placeholder = format.substr(open + 1, close - open - 1);
        const std::size_t colon = placeholder.find(':');
        const std::string_view index = placeholder.substr(0, colon);
        // An index that is not a plain number, or too long for one, is left in the text as written.
        std::size_t n = values.size();
        const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), n);
        // The end check rejects partly numeric indexes such as "1x"; n then equals the value
        // count, which marks the placeholder as unmatched.
        if (index.empty() || error != std::errc() || end != index.data() + index.size()) n = values.size();
        if (n >= values.size()) {
            out.append(format.substr(open, close - open + 1));
        } else {
            const int value = values.begin()[n];
            std::string number = std::to_string(value < 0 ? -value : value);
            // Only the number of characters after the colon counts: "0:00" has size 4 and its
            // colon at 1, giving width 2.
            const std::size_t width = colon == std::string_view::npos ? 0 : placeholder.size() - colon - 1;
            if (number.size() < width) number.insert(0, width - number.size(), '0');
            // The sign goes in front of the padding, so -5 at width 2 becomes "-05".
            if (value < 0) out.push_back('-');
            out.append(number);
        }
        i = close + 1;
    }
    return out;
}

void UITextTimeCountdown::ShowText(std::string_view format, std::initializer_list<int> values) {
    bool same = format == _shownFormat;
    std::size_t k = 0;
    for (int value : values) {
        // The loop runs on after a difference, because each of the first three values must be
        // stored for the next comparison.
        if (k < 3 && _shown[k] != value) same = false;
        if (k < 3) _shown[k] = value;
        ++k;
    }
    if (same) return;
    _shownFormat = format;
    if (Engine::Text* label = text()) label->SetText(Format(format, values));
}

}  // namespace Game
