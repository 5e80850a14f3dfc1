#pragma once

#include <utility>

#include "engine/core/Ref.h"
#include "engine/tween/InplaceFunction.h"
#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"
#include "game/battle/character/CharacterAnimation.h"

namespace Game {

// The second set of clips of a boss whose skill takes over its figure: a second idle while it
// throws, the charge ("hulk") and the throw. Plays them through the unit's own animation, so the
// unit's speed factor (0 when frozen) applies to them as well.
class BossAnimation final : public Quorix::Framework::CachedComponent {
public:
    using Config = CharacterAnimation::Config;
    struct Configs {
        Config idle2{"idle2"}, hulk{"hulk"}, attack{"attack"};
    };
    // Seconds from the start of the throw clip to the throw.
    static constexpr float s_shootDelay = 0.5f;

    explicit BossAnimation(Configs configs) : _configs(std::move(configs)) {}

    void PlayAnim(const Config& config, bool loop);
    // The clip once; `callback` s_shootDelay seconds later (a newer call cancels a pending one).
    void ShootAndIdle2(const Config& config, Engine::TweenCallback callback);
    void PlayShoot(Engine::TweenCallback callback) { ShootAndIdle2(_configs.attack, std::move(callback)); }
    void PlayIdle2() { PlayAnim(_configs.idle2, true); }
    void PlayAttack2() { PlayAnim(_configs.hulk, true); }
    // The clip once, then the unit's ordinary idle.
    void HulkAndIdle1(const Config& config);

protected:
    void Awake() override { _characterAnimation = GetComponent<CharacterAnimation>(); }
    void OnDisable() override { _tween.Kill(); }
    void OnDestroy() override { _tween.Kill(); }

private:
    Configs _configs;
    Engine::Ref<CharacterAnimation> _characterAnimation;
    Engine::Tween _tween;
};

}  // namespace Game
