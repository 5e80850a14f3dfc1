/*
 * Decides when the second level's lesson asks for more units and which drag it shows.
 */
#include "game/meta/tutorial/TutorialLevel2.h"

namespace Game {

bool TutorialLevel2::NeedsBuy() const {
    int from = -1, to = -1;
    // A full board ends buying even without a pair.
    return !FindPair(from, to) && HasFreeSlot();
}

// A plain move is searched for only when no pair exists.
bool TutorialLevel2::FindDrag(int& from, int& to) const { return FindPair(from, to) || FindMove(from, to); }

}  // namespace Game
