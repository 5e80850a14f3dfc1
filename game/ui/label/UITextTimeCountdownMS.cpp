#include "game/ui/label/UITextTimeCountdownMS.h"

#include <cmath>

namespace Game {

void UITextTimeCountdownMS::UpdateTimeDisplay(float timeToDisplay) {
    // A countdown constructed below zero shows 00:00.
    const int total = timeToDisplay > 0.f ? int(std::ceil(timeToDisplay)) : 0;
    ShowText(_textFormat.empty() ? s_format : _textFormat, {total / 60, total % 60});
}

}  // namespace Game
