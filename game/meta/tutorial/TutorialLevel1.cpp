/*
 * Offers merges only, so with no equal pair on the board the drag step is passed.
 */
#include "game/meta/tutorial/TutorialLevel1.h"

namespace Game {

bool TutorialLevel1::FindDrag(int& from, int& to) const { return FindPair(from, to); }

}  // namespace Game
