#pragma once

namespace Content {

// The game scene in portrait: the enemy grid above, the player's grid below, the background of the
// level's stage, the pooled units and effects, and board input. Registered as the scene "Game"
// (template "GameScene") together with the unit, picture and effect templates it uses.
void RegisterGameScene();

}  // namespace Content
