#pragma once

#include <string>
#include <utility>

#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"

namespace Game {

class Character;

// A boss that lobs an exploding pumpkin every few seconds at the thickest spot of the player's
// units: it stops, plays its attack clip, throws from the scene's launch point after its wind-up and
// walks on once the clip is over. Does nothing while frozen, dying, or with no player unit left.
// Without the launch point or the pumpkin it logs one error and the boss fights as an ordinary unit.
class BossPumpkinSkill final : public Quorix::Framework::CachedComponent {
public:
    struct Settings {
        // Game-pool item of the pumpkin (a PumpkinBullet).
        std::string skillTemplate;
        float startDelay = 1.f;
        float skillCooldown = 3.f;
        float flyDuration = 1.f;
    };
    // Player units this close together make a pair worth a pumpkin.
    static constexpr float s_pairDistance = 3.f;

    explicit BossPumpkinSkill(Settings settings) : _settings(std::move(settings)) {}

    // Where the next pumpkin lands among the roster's player units.
    static Engine::Vector3 GetPos();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override { _timer = _settings.startDelay; }
    void OnDisable() override;
    void Update() override;

private:
    void Throw(Engine::Vector3 target);

    Settings _settings;
    Engine::Ref<Character> _character;
    float _timer = 0.f;
    Engine::Tween _tweenDelayAttack;
    Engine::Tween _tweenDelayReturn;
};

}  // namespace Game
