#pragma once

namespace Game {

// One camera shake preset: how long, how far (world units), how many swings per second and how
// much each swing may turn away from the last (degrees, 0 to 180).
struct CameraShakeConfig {
    float duration = 0.3f;
    float strength = 0.3f;
    int vibrato = 10;
    float randomness = 90.f;
};

}  // namespace Game
