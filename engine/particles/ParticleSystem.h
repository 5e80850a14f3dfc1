#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleEmission.h"
#include "engine/particles/ParticleRange.h"
#include "engine/particles/ParticleShape.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/world/Renderer.h"

namespace Engine {

// Sprays short-lived dots (trails, sparks, puffs) drawn as procedural circles or soft squares.
// Particles live in a buffer of maxParticles slots, filled once when the system first plays, so a
// running system allocates nothing; births past the capacity are dropped. Every random choice goes
// through the engine generator, so a seed replays the same particles.
//
// A system plays for `duration` seconds (again and again when looping); Stop ends the emission and
// lets the live particles run out, Clear removes them. Deactivating the object stops and clears it;
// with playOnAwake it starts again on the first frame it is active.
class ParticleSystem : public Renderer {
public:
    enum class SimulationSpace {
        Local,  // particles move with the object
        World,  // particles stay where they were born (trails)
    };
    enum class RenderMode { Circle, SoftSquare };

    void Play();
    void Stop();
    void Clear();
    // Births `count` particles now, playing or not.
    void Emit(int count);

    // From Play until Stop, or for a one-shot system until its duration is over and the last
    // particle has died.
    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _emitting; }
    // Emitting or with live particles.
    bool isAlive() const { return _emitting || _count > 0; }
    int particleCount() const { return _count; }
    std::span<const Particle> particles() const { return {_particles.data(), std::size_t(_count)}; }
    // Seconds into the current cycle.
    float time() const { return _time; }

    float duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds > kMinDuration ? seconds : kMinDuration; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) {
        _playOnAwake = play;
        _autoPlayPending = _autoPlayPending && play;
    }
    int maxParticles() const { return _maxParticles; }
    // Sizes the store at once when no particle is alive (while the object is built, so its first play
    // allocates nothing); otherwise at the next Play or Clear: a buffer never grows while particles run.
    void SetMaxParticles(int count) {
        _maxParticles = count > 0 ? count : 1;
        EnsureCapacity();
    }

    ParticleRange startLifetime() const { return _startLifetime; }
    void SetStartLifetime(ParticleRange seconds) { _startLifetime = seconds; }
    ParticleRange startSpeed() const { return _startSpeed; }
    void SetStartSpeed(ParticleRange unitsPerSecond) { _startSpeed = unitsPerSecond; }
    // Diameter in world units.
    ParticleRange startSize() const { return _startSize; }
    void SetStartSize(ParticleRange size) { _startSize = size; }
    // Colour of particles born from now on (fading it fades the trail being laid).
    Color startColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    // Multiplier of the engine gravity (9.81 units/s² down in world space).
    float gravityModifier() const { return _gravityModifier; }
    void SetGravityModifier(float modifier) { _gravityModifier = modifier; }
    // Each particle's colour is multiplied by `start` at birth blending to `end` at death; white to
    // transparent white fades it out.
    void SetColorOverLifetime(Color start, Color end) {
        _colorStart = start;
        _colorEnd = end;
    }
    // Size multiplier from birth to death.
    void SetSizeOverLifetime(float start, float end) {
        _sizeStart = start;
        _sizeEnd = end;
    }

    const ParticleShape& shape() const { return _shape; }
    void SetShape(ParticleShape shape) { _shape = shape; }
    SimulationSpace simulationSpace() const { return _space; }
    void SetSimulationSpace(SimulationSpace space) { _space = space; }
    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }

    ParticleEmission& emission() { return _emission; }
    const ParticleEmission& emission() const { return _emission; }
    // Shorthand for emission().SetEnabled.
    void SetEmissionEnabled(bool enabled) { _emission.SetEnabled(enabled); }

    void Draw(const Camera& camera) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    static constexpr float kMinDuration = 0.05f;
    static constexpr float kGravity = 9.81f;

    void EnsureCapacity();
    // Gives the mesh room for maxParticles at once, so a burst larger than any before draws without
    // growing it.
    void ReserveMesh(float pixelsPerUnit);
    void Simulate(float dt);
    // Runs emission over the cycle interval [from, to); particles age to the interval's end.
    void EmitInterval(float from, float to);
    void Spawn(float age);

    ParticleEmission _emission;
    ParticleShape _shape;
    SimulationSpace _space = SimulationSpace::Local;
    RenderMode _renderMode = RenderMode::Circle;
    float _duration = 5.f;
    bool _loop = true;
    bool _playOnAwake = true;
    int _maxParticles = 256;
    ParticleRange _startLifetime{1.f};
    ParticleRange _startSpeed{1.f};
    ParticleRange _startSize{0.2f};
    Color _startColor = Color::white();
    float _gravityModifier = 0.f;
    Color _colorStart = Color::white();
    Color _colorEnd = Color::white();
    float _sizeStart = 1.f;
    float _sizeEnd = 1.f;

    bool _playing = false;
    bool _emitting = false;
    bool _autoPlayPending = false;
    float _time = 0.f;
    std::vector<Particle> _particles;
    int _count = 0;
    ShapeBuilder _mesh;
};

}  // namespace Engine
