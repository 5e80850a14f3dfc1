#pragma once

#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "engine/particles/ParticleBurst.h"

namespace Engine {

// When particles are born within one cycle of a system: a steady rate plus timed bursts.
class ParticleEmission {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    // Particles per second.
    float rateOverTime() const { return _rate; }
    void SetRateOverTime(float rate) { _rate = rate > 0.f ? rate : 0.f; }
    std::span<const ParticleBurst> bursts() const { return _bursts; }
    void SetBursts(std::vector<ParticleBurst> bursts) { _bursts = std::move(bursts); }
    void AddBurst(ParticleBurst burst) { _bursts.push_back(burst); }

    // Drops the part of a particle carried over from the last step (a fresh Play).
    void Reset() { _carry = 0.f; }

    // Calls `emit(birthTime)` for every particle due in the cycle interval [from, to). Consecutive
    // intervals cover each moment once, so neither a burst nor a rate particle is missed or doubled.
    template <class Emit>
    void Run(float from, float to, Emit&& emit) {
        if (!_enabled || to <= from) return;
        for (const ParticleBurst& burst : _bursts)
            if (burst.time >= from && burst.time < to)
                for (int i = 0; i < burst.count; ++i) emit(burst.time);
        if (_rate <= 0.f) return;
        float due = _carry + _rate * (to - from);
        int count = int(std::floor(due));
        // The k-th particle is born when the running count reaches k.
        for (int k = 1; k <= count; ++k) emit(from + (float(k) - _carry) / _rate);
        _carry = due - float(count);
    }

private:
    bool _enabled = true;
    float _rate = 10.f;
    float _carry = 0.f;
    std::vector<ParticleBurst> _bursts;
};

}  // namespace Engine
