#pragma once

#include "framework/data/QDataBlock.h"
#include "framework/data/QValue.h"

namespace Game {

// Level progress. The level number shown to the player is index + 1.
class DataBattle final : public Quorix::Framework::QDataBlock<DataBattle> {
public:
    // Zero-based index of the level to play next: the number of levels won.
    static Quorix::Framework::QValue<int>& index() { return instance()._index; }
    // Battles lost in a row; a win resets it.
    static int loseStreak() { return instance()._loseStreak; }
    static void SetLoseStreak(int value) { instance()._loseStreak = value; }

    template <class V>
    void Fields(V& v) {
        v("_index", _index);
        v("_loseStreak", _loseStreak);
    }

private:
    Quorix::Framework::QValue<int> _index{0};
    int _loseStreak = 0;
};

}  // namespace Game
