#pragma once

#include "game/meta/tutorial/TutorialLevel.h"

namespace Game {

// The first level (saved level index 0): the swipe shows the merge of the two starting archers and
// waits for a merge; a unit only moved elsewhere moves the swipe with it.
class TutorialLevel1 final : public TutorialLevel {
public:
    bool FindDrag(int& from, int& to) const override;

protected:
    int levelNumber() const override { return 1; }
    bool DragDone(bool merged) const override { return merged; }
};

}  // namespace Game
