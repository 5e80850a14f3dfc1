#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/app/ListenerList.h"
#include "framework/popup/widget/UITextBase.h"

namespace Game {

// A label counting down to zero: Construct starts it, each frame takes the frame time off (real time
// unless told otherwise) and the last frame raises eventTimeUp once. The kinds choose the display.
class UITextTimeCountdown : public Quorix::Framework::UITextBase {
public:
    Engine::ListenerList<> eventTimeUp;

    float timeRemain() const { return _timeRemain; }
    // Authored: whether pauses of the game clock stop the countdown (false: real time).
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    // Shows `timeRemain` and runs the countdown when it is above 0.
    void Construct(float timeRemain);
    // "{0:00}:{1:00}" style formats: {i} is value i, {i:00} the same padded with zeros to that width.
    // A placeholder without a value is kept as written.
    static std::string Format(std::string_view format, std::initializer_list<int> values);

protected:
    void Awake() override;
    void Update() override;
    virtual void UpdateTimeDisplay(float timeToDisplay) { (void)timeToDisplay; }
    // Sets the text only when it changes, so a running countdown builds a string once a second.
    void ShowText(std::string_view format, std::initializer_list<int> values);

private:
    bool _unscaledTime = true;
    float _timeRemain = 0.f;
    // The values last shown, and their format: a frame that shows the same second sets nothing.
    int _shown[3] = {-1, -1, -1};
    std::string _shownFormat;
};

}  // namespace Game
