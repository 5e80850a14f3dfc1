#pragma once

#include "framework/data/QDataBlock.h"
#include "framework/data/QValue.h"

namespace Game {

// Player and developer flags.
class DataMaster final : public Quorix::Framework::QDataBlock<DataMaster> {
public:
    // Developer flag behind the skip-rewarded-ads toggle.
    static Quorix::Framework::QValue<bool>& adRewardSkip() { return instance()._adRewardSkip; }
    // Interstitial ads are suppressed while set.
    static Quorix::Framework::QValue<bool>& adInterSkip() { return instance()._adInterSkip; }
    // Developer flag that hides the booster buttons and the unit bubble.
    static Quorix::Framework::QValue<bool>& uiHidden() { return instance()._uiHidden; }
    // Highest level index at which the rating popup was offered.
    static int ratingLevelIndex() { return instance()._ratingLevelIndex; }
    static void SetRatingLevelIndex(int value) { instance()._ratingLevelIndex = value; }
    // The player closed the rating popup or rated: no further offers.
    static bool ratingDone() { return instance()._ratingDone; }
    static void SetRatingDone(bool value) { instance()._ratingDone = value; }
    // Developer flag: the tutorial counts as done.
    static Quorix::Framework::QValue<bool>& tutorialSkip() { return instance()._tutorialSkip; }

    template <class V>
    void Fields(V& v) {
        v("_adRewardSkip", _adRewardSkip);
        v("_adInterSkip", _adInterSkip);
        v("_uiHidden", _uiHidden);
        v("_ratingLevelIndex", _ratingLevelIndex);
        v("_ratingDone", _ratingDone);
        v("_tutorialSkip", _tutorialSkip);
    }

private:
    Quorix::Framework::QValue<bool> _adRewardSkip{false};
    Quorix::Framework::QValue<bool> _adInterSkip{false};
    Quorix::Framework::QValue<bool> _uiHidden{false};
    int _ratingLevelIndex = 0;
    bool _ratingDone = false;
    Quorix::Framework::QValue<bool> _tutorialSkip{false};
};

}  // namespace Game
