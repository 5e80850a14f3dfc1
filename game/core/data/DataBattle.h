#pragma once

#include "framework/data/QDataBlock.h"
#include "framework/data/QValue.h"

namespace Game {

// Level progress. The level number shown to the player is index + 1.
class DataBattle final : public Quorix::Framework::QDataBlock<DataBattle> {
public:
    // No play reaches a millionth level; labels and offers add to the index, so it must stay far
    // from the end of int.
    static constexpr int s_indexMax = 999'999;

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

protected:
    // An index or streak no play gives (negative, past s_indexMax) is mended on load.
    void Init() override {
        QDataBlock::Init();
        Repair("_index", _index, 0, s_indexMax, 0);
        Repair("_loseStreak", _loseStreak, 0, s_indexMax, 0);
    }

private:
    Quorix::Framework::QValue<int> _index{0};
    int _loseStreak = 0;
};

}  // namespace Game
