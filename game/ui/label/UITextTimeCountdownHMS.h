#pragma once

#include <string>

#include "game/ui/label/UITextTimeCountdown.h"

namespace Game {

// A countdown shown as hours, minutes and seconds ("00:02:06"), rounded up by one second and hidden
// once the time is up.
class UITextTimeCountdownHMS : public UITextTimeCountdown {
public:
    static constexpr const char* s_timeFormat = "{0:00}:{1:00}:{2:00}";

    // Authored: replaces the whole format.
    void SetStrFormat(std::string format) { _strFormat = std::move(format); }
    // A header before the time: "Next in 00:04:59".
    void SetStringHeader(const std::string& stringHeader);

protected:
    void UpdateTimeDisplay(float timeToDisplay) override;

private:
    std::string _strFormat;
};

}  // namespace Game
