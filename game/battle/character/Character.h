#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"
#include "game/core/events/battle/EventBattleInit.h"
#include "game/core/events/battle/EventBattleResult.h"
#include "game/core/events/battle/EventHealingEnemies.h"
#include "game/core/events/battle/EventWaveNextPrepareComplete.h"
#include "game/core/events/battle/EventWaveNextPrepareStart.h"
#include "game/field/character/CharacterConfig.h"

namespace Engine {
class Collider2D;
}  // namespace Engine

namespace Game {

class CharacterAnimation;
class CharacterAttack;
class CharacterHealth;
class CharacterMovement;
class CharacterRenderer;
class CharacterStateManager;

// A unit, on the board and in battle, for either side. Copies come from the game pool and go back
// to it when deactivated (their GamePoolItem sees to that), keeping the config they were built with.
// It ties its companions together: it takes hits (showing the damage number, paying coins for damage
// to enemies), reports its death to the roster and follows the battle's events. Companions it lacks
// are skipped, so a bare unit still stands on the board.
class Character : public Quorix::Framework::CachedComponent {
public:
    // What a unit template sets beside its config.
    struct Settings {
        // Pool item of the floating damage number; none shows no number.
        std::string textDamage;
        // Shown for a moment on an enemy a flame burns; may be nullptr.
        Engine::GameObject* vfxHitTV = nullptr;
        // After dying the unit goes back to the pool; false first puts it back to Idle.
        bool destroyOnDie = true;
    };

    explicit Character(std::shared_ptr<CharacterConfig> config) : Character(std::move(config), Settings()) {}
    Character(std::shared_ptr<CharacterConfig> config, Settings settings)
        : _config(std::move(config)),
          _textDamage(std::move(settings.textDamage)),
          _destroyOnDie(settings.destroyOnDie),
          _vfxHitTV(settings.vfxHitTV) {}

    CharacterConfig& config() const { return *_config; }
    bool isPlayer() const { return _isPlayer; }
    // Also gives the health bar that side's colours.
    void SetIsPlayer(bool isPlayer);
    // When false the states leave the move and idle clips alone (a boss skill owns the animation).
    bool IsNeedChangeAnimMove() const { return _isNeedChangeAnimMove; }
    void SetIsNeedChangeAnimMove(bool value) { _isNeedChangeAnimMove = value; }
    bool destroyOnDie() const { return _destroyOnDie; }

    // Puts the unit on its side's layer and in the roster; an enemy then starts chasing as soon as it
    // is Idle, with its collider on.
    void StartChase();
    // A hit by a unit (`config` is the attacker's): armour applies, at least 1.
    virtual void TakeDamage(const CharacterConfig& config, bool isTrueDame);
    // A fixed amount (flame, blasts, boosters); an enemy burnt by a flame shows its flame-hit effect.
    virtual void TakeDamage(float damage, bool isFlame, bool isTrueDame);
    // One-shot heal of `percent` x max health.
    void Heal(float percent);
    void Healer(const EventHealingEnemies& e);

    // World position; kept until the transform or one above it changes (targeting asks it often).
    Engine::Vector3 position();

    CharacterStateManager* stateManager() const { return _stateManager.get(); }
    CharacterMovement* movement() const { return _movement.get(); }
    CharacterAttack* attack() const { return _attack.get(); }
    CharacterHealth* health() const { return _health.get(); }
    CharacterAnimation* anim() const { return _animation.get(); }
    // The drawing companion, found on first use.
    CharacterRenderer* render();
    Engine::Collider2D* collider();
    bool isHitTVShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    virtual void Health_EventDie();
    // Its side's layer and tag.
    void ApplyLayer();
    void SetColliderEnabled(bool enabled);

private:
    // Once, before the first frame or the first StartChase.
    void Initialize();
    // The unit's health when it can be hit (its hit clip then plays); nullptr for the dead.
    CharacterHealth* BeginHit();
    void ShowNumber(float damage);
    // Coins for health removed from an enemy, into the balance and the battle's total.
    void PayCoins(float removed);
    Engine::Routine ChaseWhenIdle();

    void StaticBus_BattleInit(const EventBattleInit&);
    void StaticBus_BattleResult(const EventBattleResult& e);
    void StaticBus_WaveNextPrepareStart(const EventWaveNextPrepareStart&);
    void StaticBus_WaveNextPrepareComplete(const EventWaveNextPrepareComplete&);

    std::shared_ptr<CharacterConfig> _config;
    std::string _textDamage;
    bool _destroyOnDie;
    Engine::Ref<Engine::GameObject> _vfxHitTV;
    bool _isPlayer = true;
    bool _isNeedChangeAnimMove = true;
    Engine::Ref<CharacterStateManager> _stateManager;
    Engine::Ref<CharacterMovement> _movement;
    Engine::Ref<CharacterAttack> _attack;
    Engine::Ref<CharacterHealth> _health;
    Engine::Ref<CharacterAnimation> _animation;
    Engine::Ref<CharacterRenderer> _renderer;
    Engine::Ref<Engine::Collider2D> _collider2D;
    Engine::Tween _tweenHitTV;
    Engine::RoutineHandle _startChase;
    bool _initialized = false;
    Engine::Vector3 _position{};
    std::uint64_t _positionStamp = 0;
    bool _positionKnown = false;
};

}  // namespace Game
