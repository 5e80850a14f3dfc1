/*
 * Splits the remaining time into hours, minutes and seconds for the base class to show, and
 * switches the label's object off at zero and on above it.
 */
#include "game/ui/label/UITextTimeCountdownHMS.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/graphics/Text.h"

namespace Game {

void UITextTimeCountdownHMS::SetStringHeader(const std::string& stringHeader) {
    _strFormat = stringHeader + " " + s_timeFormat;
}

void UITextTimeCountdownHMS::UpdateTimeDisplay(float timeToDisplay) {
    Engine::Text* label = text();
    if (!label) return;
    if (timeRemain() <= 0.f) label->gameObject()->SetActive(false);
    if (timeToDisplay > 0.f) label->gameObject()->SetActive(true);
    // One second is added before rounding down: 125.4 becomes 126.4, shown as 00:02:06.
    const double s = std::max(double(timeToDisplay), 0.0) + 1.0;
    const int hours = int(std::floor(s / 3600.0));
    const int minutes = int(std::floor((s - hours * 3600.0) / 60.0));
    const int seconds = int(std::floor(std::fmod(s, 60.0)));
    ShowText(_strFormat.empty() ? s_timeFormat : _strFormat, {hours, minutes, seconds});
}

}  // namespace Game
