#pragma once

namespace Game {

// The one-time hints of the home screen.
enum class TutorialID { None = 0, Mission = 1, Box = 2, Shop = 3, BuyBooster = 4 };

}  // namespace Game
