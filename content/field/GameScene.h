#pragma once

namespace Content {

// The game scene in portrait: the enemy grid above, the player's grid below, the background of the
// level's stage, the pooled units and effects, board input, the home screen and the battle.
// Registered as the scene "Game" (template "GameScene"), which fights with the level table, and
// "GameWaveConfig" (template "GameWaveConfigScene"), the same scene fighting with the wave table,
// together with the unit, picture and effect templates they use.
void RegisterGameScene();

}  // namespace Content
