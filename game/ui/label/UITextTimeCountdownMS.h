#pragma once

#include <string>

#include "game/ui/label/UITextTimeCountdown.h"

namespace Game {

// A countdown shown as minutes and seconds ("01:02"), rounded up to the whole second; it stays
// visible at 00:00.
class UITextTimeCountdownMS : public UITextTimeCountdown {
public:
    static constexpr const char* s_format = "{0:00}:{1:00}";

    // Authored: replaces the format.
    void SetTextFormat(std::string format) { _textFormat = std::move(format); }

protected:
    void UpdateTimeDisplay(float timeToDisplay) override;

private:
    std::string _textFormat;
};

}  // namespace Game
