/*
 * Holds three saved flags, each false until set, which callers read and change in place through
 * references into the single block instance.
 */
#pragma once

#include "framework/data/QDataBlock.h"
#include "framework/data/QValue.h"

namespace Game {

// Guided steps the player has completed.
class DataTutorial final : public Quorix::Framework::QDataBlock<DataTutorial> {
public:
    static Quorix::Framework::QValue<bool>& dailyMission() { return instance()._dailyMission; }
    static Quorix::Framework::QValue<bool>& box() { return instance()._box; }
    static Quorix::Framework::QValue<bool>& buyBooster() { return instance()._buyBooster; }

    // The visitor decides what happens to the fields; a flag that is not listed here never reaches
    // it.
    template <class V>
    void Fields(V& v) {
        v("_dailyMission", _dailyMission);
        v("_box", _box);
        v("_buyBooster", _buyBooster);
    }

private:
    Quorix::Framework::QValue<bool> _dailyMission{false};
    Quorix::Framework::QValue<bool> _box{false};
    Quorix::Framework::QValue<bool> _buyBooster{false};
};

}  // namespace Game
