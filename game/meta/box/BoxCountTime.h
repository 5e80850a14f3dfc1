#pragma once

#include "framework/singleton/ComponentSingleton.h"

namespace Game {

// The gift box's countdown, one per run of the game: it lives across scene loads and nothing of it
// is saved, so each start of the game allows five more openings. Counts real seconds.
class BoxCountTime final : public Quorix::Framework::ComponentSingleton<BoxCountTime> {
public:
    static BoxCountTime* Instance() { return instance(); }

    // Starts a countdown of `time` seconds, unless one runs or the last box was not collected yet.
    void StartRoutineCountDown();

    // Countdown length, seconds.
    int time = 300;
    // Openings left in this run.
    int countNumber = 5;
    // Seconds left; 0 or less means ready.
    int timeCountDown = 0;

    bool IsRunning() const { return _isRunning; }
    bool isCollect() const { return _isCollect; }
    void SetRunning(bool running) { _isRunning = running; }
    void SetCollect(bool collect) { _isCollect = collect; }

protected:
    void Update() override;

private:
    bool _isRunning = false;
    bool _isCollect = true;
    // Real time since the last whole second was counted down.
    float _secondElapsed = 0.f;
};

}  // namespace Game
