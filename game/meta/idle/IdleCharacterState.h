#pragma once

namespace Game {

// A wanderer walks while Alive; the first hit makes it Die, standing, until its health runs out.
enum class IdleCharacterState { Alive = 0, Die = 1 };

}  // namespace Game
