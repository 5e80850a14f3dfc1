#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"

namespace Game {

// Plays a unit's clips on its skeleton: looping idle, move and win, one-shot spawn and attack that
// return to idle, the die clip, and the hit flash laid over whatever plays. The unit's time scale
// multiplies every clip's own (0 freezes the figure).
class CharacterAnimation final : public Quorix::Framework::CachedComponent {
public:
    // One clip of the unit and its own speed factor.
    struct Config {
        std::string anim;
        float timeScale = 1.f;
    };
    struct Configs {
        Config idle{"idle"}, move{"move"}, spawn{"spawn"}, hit{"hit"}, attack{"attack"}, win{"win"}, die{"die"};
    };

    CharacterAnimation(Engine::SkeletonAnimation* skeleton, Configs configs, bool playSpawn = true)
        : _skeleton(skeleton), _configs(std::move(configs)), _playSpawn(playSpawn) {}

    void PlayIdle() { PlayLoop(_configs.idle); }
    void PlayMove() { PlayLoop(_configs.move, true); }
    void PlaySpawn() { PlayAndReturnIdle(_configs.spawn); }
    // The hit clip once on track 1, over track 0.
    void PlayHit();
    void PlayAttack() { PlayAndReturnIdle(_configs.attack); }
    void PlayWin() { PlayLoop(_configs.win, true); }
    void PlayDie();
    // On track 0 at the unit's time scale x the clip's own.
    void PlayAnim(const Config& config, bool isLoop);
    // Once, then idle after the clip's length (at its own speed); a newer call cancels that return.
    void PlayAndReturnIdle(const Config& config);

    void SetTimeScale(float timeScale);
    float GetTimeScale() const { return _timeScale; }
    // Seconds of one pass of the clip, or -1 when it has none.
    float Duration(const Config& config) const;

    bool isCurrentAnimAttack() const;
    const Config& configAnimIdle() const { return _configs.idle; }
    const Config& configAnimDie() const { return _configs.die; }
    const Config& configAttack() const { return _configs.attack; }
    Engine::SkeletonAnimation* skeleton() const { return _skeleton.get(); }

protected:
    void Start() override;
    void OnDisable() override { _tween.Kill(); }
    void OnDestroy() override { _tween.Kill(); }

private:
    void PlayLoop(const Config& config, bool cancelReturn = false);

    Engine::Ref<Engine::SkeletonAnimation> _skeleton;
    Configs _configs;
    bool _playSpawn;
    // The pending return to idle.
    Engine::Tween _tween;
    float _timeScale = 1.f;
    float _timeScaleAnim = 1.f;
};

}  // namespace Game
