/*
 * Counts failed loads and keeps a single delayed reload pending.
 */
#include "services/ads/network/AdsLoadRetry.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace Quorix::Sdk {

int AdsLoadRetry::Failed(std::function<void()> reload) {
    ++_attempt;
    // The count has already grown, so the first failure gives 1 << 1 = 2; the seventh gives 1 <<
    // min(6, 7) = 64.
    const int delay = 1 << std::min(kMaxExponent, _attempt);
    _timer.Kill();
    _timer = Engine::Tweens::DelayedCall(
        float(delay), [reload = std::move(reload)] { reload(); }, true);
    return delay;
}

}  // namespace Quorix::Sdk
