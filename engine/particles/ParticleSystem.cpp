#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/world/Camera.h"

namespace Engine {

namespace {
// Enough for a dot a few dozen pixels wide; a fixed count keeps the mesh buffer's size bounded.
constexpr int kCircleSegments = 12;
constexpr float kSoftSquareCorner = 0.35f;
}  // namespace

void ParticleSystem::Play() {
    _autoPlayPending = false;
    if (_playing) return;
    EnsureCapacity();
    _playing = _emitting = true;
    _time = 0.f;
    _emission.Reset();
}

void ParticleSystem::Stop() {
    _autoPlayPending = false;
    _playing = _emitting = false;
}

void ParticleSystem::Clear() {
    _count = 0;
    EnsureCapacity();
}

void ParticleSystem::Emit(int count) {
    EnsureCapacity();
    for (int i = 0; i < count; ++i) Spawn(0.f);
}

void ParticleSystem::EnsureCapacity() {
    if (int(_particles.size()) == _maxParticles) return;
    if (_count > 0) return;  // resized once the live particles are gone
    _particles.assign(std::size_t(_maxParticles), Particle{});
    ReserveMesh(0.f);  // exact for dots; squares learn their size at the first draw
}

void ParticleSystem::OnEnable() {
    // Deferred to the first frame so settings made right after AddComponent still apply.
    _autoPlayPending = _playOnAwake;
}

void ParticleSystem::OnDisable() {
    Stop();
    _count = 0;
}

void ParticleSystem::LateUpdate() {
    if (_autoPlayPending) Play();
    // A stopped system with nothing alive has nothing to move or emit.
    if (!_playing && _count == 0) return;
    float dt = Time::deltaTime();
    if (dt <= 0.f) return;
    Simulate(dt);
    if (!_emitting) {
        // A one-shot system that has finished emitting plays until its last particle dies.
        if (_count == 0) _playing = false;
        return;
    }
    float remaining = dt;
    for (;;) {
        float left = _duration - _time;
        if (remaining < left) {
            EmitInterval(_time, _time + remaining);
            _time += remaining;
            return;
        }
        EmitInterval(_time, _duration);
        remaining -= left;
        if (!_loop) {
            _time = _duration;
            _emitting = false;
            if (_count == 0) _playing = false;
            return;
        }
        _time = 0.f;
    }
}

void ParticleSystem::Simulate(float dt) {
    Vector2 gravity{0.f, -kGravity * _gravityModifier};
    if (_space == SimulationSpace::Local && _gravityModifier != 0.f)
        gravity = (transform()->rotation().Inverse() * Vector3(gravity)).xy();
    const Vector2 pull = gravity * dt;
    // Moved in place; stable compaction keeps birth order, so newer particles keep drawing over
    // older ones, and a slot is copied only once one before it has died.
    Particle* particles = _particles.data();
    int alive = 0;
    for (int i = 0; i < _count; ++i) {
        Particle& p = particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity += pull;
        p.position += p.velocity * dt;
        if (alive != i) particles[alive] = p;
        ++alive;
    }
    _count = alive;
}

void ParticleSystem::EmitInterval(float from, float to) {
    _emission.Run(from, to, [&](float birthTime) { Spawn(to - birthTime); });
}

void ParticleSystem::Spawn(float age) {
    if (_count >= int(_particles.size())) return;
    Particle p;
    p.lifetime = _startLifetime.Sample();
    float speed = _startSpeed.Sample();
    p.size = _startSize.Sample();
    p.color = _startColor;
    Vector2 position, direction;
    _shape.Sample(position, direction);
    if (_space == SimulationSpace::World) {
        Transform* t = transform();
        position = t->TransformPoint(position).xy();
        direction = t->TransformDirection(direction).xy().normalized();
        p.size *= std::fabs(t->lossyScale().x);
    }
    p.age = age;
    p.velocity = direction * speed;
    p.position = position + p.velocity * age;
    if (p.age >= p.lifetime) return;
    _particles[std::size_t(_count++)] = p;
}

void ParticleSystem::ReserveMesh(float pixelsPerUnit) {
    int vertices = kCircleSegments;
    if (_renderMode == RenderMode::SoftSquare) {
        // Corners get more segments as squares grow: room for every slot at the largest size alive.
        float size = _startSize.max;  // world-space particles also carry their emitter's scale
        for (const Particle& p : particles()) size = std::max(size, p.size);
        const float radius = 0.5f * size * std::max(std::fabs(_sizeStart), std::fabs(_sizeEnd)) * pixelsPerUnit;
        vertices = 4 * (_mesh.CornerSegments(radius * kSoftSquareCorner) + 1);
    }
    // A fan over each outline: two triangles fewer than its corners.
    _mesh.Reserve(_maxParticles * vertices, _maxParticles * 3 * (vertices - 2), vertices);
}

void ParticleSystem::Draw(const Camera& camera) {
    if (_count == 0) return;
    Affine2 m = _space == SimulationSpace::World ? camera.worldToScreenMatrix()
                                                 : camera.LocalToScreenMatrix(*transform());
    float pixelsPerUnit = std::sqrt(std::fabs(m.determinant()));
    _mesh.Clear();
    ReserveMesh(pixelsPerUnit);
    for (const Particle& p : particles()) {
        float t = p.age / p.lifetime;
        Color color = p.color * Color::Lerp(_colorStart, _colorEnd, t);
        if (color.a <= 0.f) continue;
        float radius = 0.5f * p.size * Mathf::Lerp(_sizeStart, _sizeEnd, t) * pixelsPerUnit;
        if (radius <= 0.f) continue;
        Vector2 c = m.Apply(p.position);
        if (_renderMode == RenderMode::Circle)
            _mesh.Circle(c, radius, color, kCircleSegments);
        else
            _mesh.RoundedRect({c.x - radius, c.y - radius, 2.f * radius, 2.f * radius},
                              radius * kSoftSquareCorner, color);
    }
    _mesh.Draw();
}

}  // namespace Engine
