#pragma once

#include <algorithm>
#include <limits>

namespace Game {

// Saved progress of one mission.
class MissionData {
public:
    int conditionCount() const { return _conditionCount; }
    bool isClaimed() const { return _isClaimed; }
    bool isNotified() const { return _isNotified; }

    // Saturates, so a developer's repeated complete-all cannot wrap the count round.
    void AddConditionCount(int count) {
        const long long sum = static_cast<long long>(_conditionCount) + count;
        _conditionCount = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                                 std::numeric_limits<int>::max()));
    }
    // Takes the reward: one claimable mission fewer on the mission badge.
    void Claim();
    // Counted as claimable once, so the badge and Complete_All count it only once.
    void Notify() { _isNotified = true; }
    void Reset() {
        _conditionCount = 0;
        _isClaimed = false;
        _isNotified = true;
    }

    bool operator==(const MissionData&) const = default;

    template <class V>
    void Fields(V& v) {
        v("_conditionCount", _conditionCount);
        v("_isClaimed", _isClaimed);
        v("_isNotified", _isNotified);
    }

private:
    int _conditionCount = 0;
    bool _isClaimed = false;
    bool _isNotified = false;
};

}  // namespace Game
