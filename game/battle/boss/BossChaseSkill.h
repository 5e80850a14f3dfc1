#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"
#include "game/core/events/battle/EventBattleResult.h"
#include "game/core/events/battle/EventBoosterActive.h"

namespace Game {

class BossAnimation;
class BossTakeDamge;
class Character;
class HatBullet;

// A boss that walks down to the scene's boss point, then every few seconds throws its hat three
// times at the nearest player unit, walks on a moment and charges straight down to the charge end
// point, hurting whatever it runs into, shakes the camera, waits and walks back to where the charge
// began. Ice, death and the battle's end break the skill off at once; it starts over from the first
// throw when its cooldown next runs out. Without its scene points, hat or second clips it logs one
// error and the boss fights as an ordinary unit.
class BossChaseSkill final : public Quorix::Framework::CachedComponent {
public:
    enum class Phase { None, Throw, Walk, Charge, Return };

    struct Settings {
        float skillCooldown = 3.f;
        float timeDelayFireBullet = 2.f;
        float timeDelayPhase2 = 2.f;
        // Game-pool item of the hat (a HatBullet).
        std::string hatTemplateRef;
        Engine::Transform* bulletSpawnPoint = nullptr;
        Engine::GameObject* vfxGored = nullptr;
        BossTakeDamge* bossTakeDamge = nullptr;
    };
    static constexpr int s_throws = 3;
    // Units per second of the charge and of the hat's reckoned flight.
    static constexpr float s_chargeSpeed = 10.f;
    static constexpr float s_returnSeconds = 0.25f;
    // A boss this close above the boss point has arrived.
    static constexpr float s_arriveMargin = 0.1f;

    explicit BossChaseSkill(const Settings& settings);

    Phase phase() const { return _phase; }
    bool isChargeHitboxOn() const;
    bool isGoredShown() const;
    bool isHatOut() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { DeadActive(); }
    void OnDestroy() override;
    void Update() override;

private:
    void StartSkill();
    void TickSkill(float dt);
    void BeginThrow();
    void BeginCharge();
    void ChargeEnd();
    void CharacterShoot();
    void DeadActive();
    void SetHitbox(bool enabled);
    void ShowGored(bool shown);
    void StaticBus_BoosterActive(const EventBoosterActive& e);
    void StaticBus_BattleResult(const EventBattleResult& e);

    float _skillCooldown;
    float _timeDelayFireBullet;
    float _timeDelayPhase2;
    std::string _hatTemplateRef;
    Engine::Ref<Engine::Transform> _bulletSpawnPoint;
    Engine::Ref<Engine::GameObject> _vfxGored;
    Engine::Ref<BossTakeDamge> _bossTakeDamge;
    Engine::Ref<BossAnimation> _bossAnimation;
    Engine::Ref<Character> _character;
    Engine::Ref<Character> _target;
    Engine::Ref<HatBullet> _hat;
    Engine::Tween _tween;
    Engine::Tween _sequenceBulletHat;
    Phase _phase = Phase::None;
    float _phaseTimer = 0.f;
    int _throwIndex = 0;
    float _timeCounter = 0.f;
    float _previousTimeScale = 1.f;
    // The charge stopped the figure and nothing has restarted it yet.
    bool _speedStopped = false;
    bool _isNeedMove = true;
    bool _isFirstTimeMoveToAttackPos = false;
    bool _ready = false;
    Engine::Vector3 _startPos{};
};

}  // namespace Game
