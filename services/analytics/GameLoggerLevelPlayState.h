/*
 * Numbers the level-play states that QuorixSdk::LogPlay writes as text.
 */
#pragma once

namespace Quorix::Sdk {

enum class GameLoggerLevelPlayState { PLAY = 0, WIN = 1, LOSE = 2 };

}  // namespace Quorix::Sdk
