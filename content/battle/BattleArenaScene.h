#pragma once

#include <string>

namespace Content {

// The scene "BattleArena": the board with the units of an arena file (or the default match-up)
// fighting by themselves, for watching and tuning units before the battle flow exists.
void RegisterBattleArenaScene();
// The arena file the scene reads; empty stages the default match-up.
void SetArenaFile(std::string path);

}  // namespace Content
