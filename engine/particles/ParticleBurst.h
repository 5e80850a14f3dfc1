#pragma once

namespace Engine {

// `count` particles at once, `time` seconds into each cycle of the system's duration.
struct ParticleBurst {
    float time = 0.f;
    int count = 0;
};

}  // namespace Engine
