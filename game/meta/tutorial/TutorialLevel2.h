#pragma once

#include "game/meta/tutorial/TutorialLevel.h"

namespace Game {

// The second level (saved level index 1): free archers are bought until a pair of equal units
// stands ready (the starting archer alone does not win the level), then the swipe shows their merge
// (or a unit moved to the nearest free slot, when no pair is left) and any move, swap or merge ends
// it; the battle button stays off until then.
class TutorialLevel2 final : public TutorialLevel {
public:
    bool FindDrag(int& from, int& to) const override;

protected:
    int levelNumber() const override { return 2; }
    bool DragDone(bool) const override { return true; }
    bool NeedsBuy() const override;
};

}  // namespace Game
