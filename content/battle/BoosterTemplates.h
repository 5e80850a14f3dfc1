#pragma once

#include <vector>

#include "game/core/pool/GamePoolConfig.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Content {

// The boosters' world pieces: the rocket and its explosion, the knock-back wave, the boost aura a
// boosted unit wears and the ice block over a frozen enemy, and the scene's launcher.
class BoosterTemplates {
public:
    BoosterTemplates() = delete;

    static constexpr const char* s_rocket = "Booster.Rocket";
    static constexpr const char* s_explosion = "Booster.Explosion";
    static constexpr const char* s_knockBack = "Booster.KnockBack";
    static constexpr const char* s_vfxAttackSpeed = "Booster.VfxAttackSpeed";

    static void Register();
    // The pooled ones: the explosion.
    static void AddPoolConfigs(std::vector<Game::GamePoolConfig>& configs);
    // The freeze effect of a unit, under `parent`, hidden; `scale` fits it to a bigger figure.
    static Engine::GameObject* BuildFreeze(Engine::Transform* parent, float scale = 1.f);
    // The scene's "RocketBullseye", launching from below the player's rows.
    static void BuildRocketBullseye(Engine::Transform* parent);
};

}  // namespace Content
