#pragma once

#include <cstdint>

namespace Engine {

// What a tween does when a loop ends: start over, play back, or start over from where it ended.
// Sequences treat Incremental as Restart.
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

// Which frame phase drives a tween: every frame, after the late callbacks, or once per physics step.
enum class UpdateType : std::uint8_t { Normal, Late, Fixed };

// Fast takes the shortest way to the end angles; FastBeyond360 turns by exactly end - start, so
// (0, 0, -360) spins a full turn.
enum class RotateMode : std::uint8_t { Fast, FastBeyond360 };

// ToPath2D turns the target about z so that its x axis points along the direction of travel.
enum class PathOrientation : std::uint8_t { None, ToPath2D };

}  // namespace Engine
