#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace Quorix::Sdk {

// The back-off of one ad format's loads: after n failed loads in a row the next one waits
// 2^min(6, n) seconds (2, 4, 8, 16, 32, 64, then 64 for ever) of real time. One reload is pending at
// a time; it is dropped with this object.
class AdsLoadRetry {
public:
    static constexpr int kMaxExponent = 6;

    AdsLoadRetry() = default;
    ~AdsLoadRetry() { _timer.Kill(); }
    AdsLoadRetry(const AdsLoadRetry&) = delete;
    AdsLoadRetry& operator=(const AdsLoadRetry&) = delete;

    int attempt() const { return _attempt; }
    void Succeeded() { _attempt = 0; }
    // Counts the failure and schedules `reload` in place of any pending one; returns its delay.
    int Failed(std::function<void()> reload);

private:
    int _attempt = 0;
    Engine::Tween _timer;
};

}  // namespace Quorix::Sdk
