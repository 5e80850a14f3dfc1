#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// The offsets from the start value that a shake or a punch visits, evenly spaced in time and joined
// by straight lines. The track starts and ends at zero, so the target comes back to where it was.
class OffsetTrack {
public:
    // `vibrato` swings per second; `randomness` in degrees (0 to 180) bends each swing away from the
    // opposite of the previous one; with `fadeOut` the swings shrink to nothing by the end. The x/y
    // offsets turn in the plane, z swings on its own. Draws from the engine's Random.
    void BuildShake(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut);
    // Swings to `punch`, then back past the start by `elasticity` (0 to 1) of it, shrinking each time.
    void BuildPunch(float duration, Vector3 punch, int vibrato, float elasticity);
    void Clear() { _offsets.clear(); }
    // Room for `steps` offsets, so that building a track of at most that many allocates nothing.
    void Reserve(int steps) { _offsets.reserve(std::size_t(std::max(steps, 0))); }
    // Offsets a track of `duration` seconds and `vibrato` swings per second holds.
    static int StepCount(float duration, int vibrato);

    Vector3 Evaluate(float fraction) const;

private:
    std::vector<Vector3> _offsets;  // the first segment starts at zero; the last entry is zero
};

}  // namespace Engine
