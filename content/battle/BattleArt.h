#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Engine {
class ParticleSystem;
class ShapeRenderer;
}  // namespace Engine

namespace Content {

// The procedural pictures of the battle: projectiles drawn along +x (their flight axis), hit bursts
// and the flame cone, all built from shapes and particles so that each reads at a glance.
class BattleArt {
public:
    BattleArt() = delete;

    // Sorting orders: projectiles over the units, effects over the projectiles, numbers on top.
    static constexpr int s_orderProjectiles = 20;
    static constexpr int s_orderEffects = 30;
    static constexpr int s_orderNumbers = 60;
    static constexpr int s_orderBars = 10;

    // A wooden shaft, a steel head and red fletching.
    static void Arrow(Engine::Transform* parent);
    // A glowing slug with a short streak behind it.
    static void Shot(Engine::Transform* parent, Engine::Color core, Engine::Color glow);
    // A four-bladed star that spins as it flies.
    static void Shuriken(Engine::Transform* parent);
    // A bright spark with a halo.
    static void Spark(Engine::Transform* parent);
    // A world-space trail of embers on an object "Trail", for a spark to leave behind.
    static Engine::ParticleSystem* Embers(Engine::Transform* parent);
    // The pumpkin's burst: fire, smoke and a shock ring of the blast's radius.
    static void Blast(Engine::Transform* parent, float radius);
    // The boss's hat: a brim and a crown with a band.
    static void Hat(Engine::Transform* parent);
    // A lobbed pumpkin with its stem.
    static void Pumpkin(Engine::Transform* parent);
    // The flame cone pointing along +y, from the unit outwards; its length is `length`.
    static Engine::ShapeRenderer* FlameCone(Engine::Transform* parent, float length, float halfWidth);

    // A one-shot burst of `count` sparks in the colour, played whenever its object is activated.
    static Engine::ParticleSystem* Burst(Engine::Transform* parent, const char* name, Engine::Color color,
                                         int count, float speed, float size);
    static Engine::ShapeRenderer* Shape(Engine::Transform* parent, const char* name, int order,
                                        Engine::Vector3 position = {});
};

}  // namespace Content
