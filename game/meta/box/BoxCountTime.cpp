/*
 * Turns frame time into whole seconds, with _isRunning gating Update and _isCollect gating a new
 * start.
 */
#include "game/meta/box/BoxCountTime.h"

#include "engine/core/Time.h"

namespace Game {

void BoxCountTime::StartRoutineCountDown() {
    if (_isRunning || !_isCollect) return;
    _isRunning = true;
    timeCountDown = time;
    _secondElapsed = 0.f;
}

void BoxCountTime::Update() {
    if (!_isRunning) return;
    _secondElapsed += Engine::Time::unscaledDeltaTime();
    // A long frame is counted in full: 2.5 seconds takes off 2 and carries 0.5 over.
    while (_secondElapsed >= 1.f && timeCountDown > 0) {
        _secondElapsed -= 1.f;
        --timeCountDown;
    }
    if (timeCountDown <= 0) _isRunning = false;
}

}  // namespace Game
