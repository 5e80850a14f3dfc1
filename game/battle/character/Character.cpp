/*
 * Joins a unit's companions to the battle. A hit passes BeginHit, shows its number and goes to the
 * health component, and the amount that reports as removed is paid out in coins when the unit is
 * an enemy. Death comes back through the health's eventDie, which Initialize hooks up once. Bus
 * subscriptions last from Awake to OnDestroy, so a copy resting in the pool still hears the
 * events, and each handler checks first that the unit is active. OnDisable clears the traces of
 * the last fight so the copy can be used again.
 */
#include "game/battle/character/Character.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "framework/events/StaticBus.h"
#include "game/battle/attack/CharacterAttack.h"
#include "game/battle/character/CharacterAnimation.h"
#include "game/battle/character/CharacterMovement.h"
#include "game/battle/character/CharacterRenderer.h"
#include "game/battle/character/ICharacterCollidable.h"
#include "game/battle/flow/BattleStatic.h"
#include "game/battle/health/CharacterHealth.h"
#include "game/battle/health/TextDamage.h"
#include "game/battle/roster/CharacterBattleManager.h"
#include "game/battle/state/CharacterStateManager.h"
#include "game/core/boot/GameConstant.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/pool/GamePool.h"
#include "game/core/registry/FactoryConfig.h"
#include "game/field/character/FactoryCharacter.h"
#include "game/field/input/VibrationManager.h"
#include "game/meta/mission/MissionManager.h"

namespace Game {

using Quorix::Framework::StaticBus;

namespace {
// How long the flame effect stays up after the latest flame hit.
constexpr float kHitTVSeconds = 0.3f;
constexpr const char* kTagPlayer = "Player";
constexpr const char* kTagEnemy = "Enemy";
}  // namespace

void Character::Awake() {
    _stateManager = GetComponent<CharacterStateManager>();
    _movement = GetComponent<CharacterMovement>();
    _attack = GetComponent<CharacterAttack>();
    _health = GetComponent<CharacterHealth>();
    _animation = GetComponent<CharacterAnimation>();
    // Runs after the lookups above, so the companions can already be read from the unit inside
    // Init.
    if (CharacterStateManager* states = _stateManager.get()) states->Init(*this);
    // Subscribed to when the unit first fights, usually in a battle frame (see Initialize).
    if (CharacterHealth* health = _health.get()) health->eventDie.Reserve(1);
    StaticBus<EventBattleInit>::Subscribe(this, &Character::StaticBus_BattleInit);
    StaticBus<EventBattleResult>::Subscribe(this, &Character::StaticBus_BattleResult);
    StaticBus<EventWaveNextPrepareStart>::Subscribe(this, &Character::StaticBus_WaveNextPrepareStart);
    StaticBus<EventWaveNextPrepareComplete>::Subscribe(this, &Character::StaticBus_WaveNextPrepareComplete);
    // Heard only while active (see Healer); subscribed once rather than at every trip out of the pool,
    // since each subscription builds a new listener list.
    StaticBus<EventHealingEnemies>::Subscribe(this, &Character::Healer);
    _isNeedChangeAnimMove = true;
}

void Character::OnDestroy() {
    StaticBus<EventBattleInit>::Unsubscribe(this, &Character::StaticBus_BattleInit);
    StaticBus<EventBattleResult>::Unsubscribe(this, &Character::StaticBus_BattleResult);
    StaticBus<EventWaveNextPrepareStart>::Unsubscribe(this, &Character::StaticBus_WaveNextPrepareStart);
    StaticBus<EventWaveNextPrepareComplete>::Unsubscribe(this, &Character::StaticBus_WaveNextPrepareComplete);
    StaticBus<EventHealingEnemies>::Unsubscribe(this, &Character::Healer);
    _tweenHitTV.Kill();
}

void Character::Start() { Initialize(); }

Engine::Vector3 Character::position() {
    const Engine::Transform* transform = cachedTransform();
    const std::uint64_t stamp = transform->changeStamp();
    // The flag covers the first call, when a real stamp could equal the initial 0 and the empty
    // cached position would be returned.
    if (!_positionKnown || stamp != _positionStamp) {
        _position = transform->position();
        _positionStamp = stamp;
        _positionKnown = true;
    }
    return _position;
}

void Character::OnEnable() {
    // Uses the side as it stands now. SetIsPlayer recolours the bar but does not construct the
    // health again.
    if (CharacterHealth* health = _health.get()) health->Construct(_config->health(), _isPlayer, _config->Armor());
    // A copy fresh from the pool can be hit again.
    SetColliderEnabled(true);
}

void Character::OnDisable() {
    // A unit left in Die would have its next death ignored by Health_EventDie and would be refused
    // as a target, so it must leave that state before it is reused.
    if (CharacterStateManager* states = _stateManager.get()) states->StartIdle();
    CharacterBattleManager::Drop(*this);
    if (CharacterHealth* health = _health.get()) health->Construct(_config->health(), _isPlayer, _config->Armor());
    // The timer's callback is what hides the effect. Once the timer is killed the effect has to be
    // hidden here, or the copy would come back from the pool still showing it.
    _tweenHitTV.Kill();
    if (Engine::GameObject* vfx = _vfxHitTV.get()) vfx->SetActive(false);
}

void Character::Initialize() {
    // Start, StartChase and StaticBus_BattleInit can each get here first. Without the guard a
    // later call would construct the health again in mid-battle and subscribe to the death event
    // twice.
    if (_initialized) return;
    _initialized = true;
    if (CharacterHealth* health = _health.get()) {
        health->Construct(_config->health(), _isPlayer, _config->Armor());
        health->eventDie.Subscribe(this, &Character::Health_EventDie);
    }
}

// Layer and tag keep their old side until ApplyLayer runs, from StartChase or at battle init.
void Character::SetIsPlayer(bool isPlayer) {
    _isPlayer = isPlayer;
    if (CharacterHealth* health = _health.get())
        if (CharacterHealthBar* bar = health->bar()) bar->SetIsPlayer(isPlayer);
}

CharacterRenderer* Character::render() {
    // Looked up on demand, not in Awake. A unit without a renderer repeats the search at each call
    // and gets nullptr.
    if (!_renderer) _renderer = GetComponent<CharacterRenderer>();
    return _renderer.get();
}

Engine::Collider2D* Character::collider() {
    if (!_collider2D) _collider2D = GetComponent<Engine::Collider2D>();
    return _collider2D.get();
}

void Character::SetColliderEnabled(bool enabled) {
    if (Engine::Collider2D* own = collider()) own->SetEnabled(enabled);
}

void Character::ApplyLayer() {
    const int layer = _isPlayer ? GameConstant::layerMaskPlayer() : GameConstant::layerMaskEnemy();
    // A negative layer is not applied and the object keeps the one it had; the tag is set either
    // way.
    if (layer >= 0) cachedGameObject()->SetLayer(layer);
    // Flames pick their victims by tag.
    cachedGameObject()->SetTag(_isPlayer ? kTagPlayer : kTagEnemy);
}

void Character::StartChase() {
    Initialize();
    ApplyLayer();
    CharacterBattleManager::Add(*this);
    if (_isPlayer || !_stateManager) return;
    // A second call may come while the first still waits for Idle; stopping that wait leaves one
    // routine to start the chase.
    StopRoutine(_startChase);
    _startChase = StartRoutine(ChaseWhenIdle());
}

Engine::Routine Character::ChaseWhenIdle() {
    // Waits on the state and not on a time, so a unit busy with something else is not pulled into
    // the chase halfway.
    co_await Engine::WaitUntil([this] { return _stateManager->currentState() == CharacterState::Idle; });
    _stateManager->StartChase();
    // Death and the end of a battle both switch the collider off, so a unit that chases again
    // needs it back on.
    SetColliderEnabled(true);
}

void Character::ShowNumber(float damage) {
    if (_textDamage.empty()) return;
    if (!Engine::Application::isPresenting()) {
        // Unseen, the number is left out, but its offset is still drawn: the bosses aim with the same
        // generator, so a battle must draw the same sequence whether anyone watches or not.
        Engine::Random::insideUnitCircle();
        return;
    }
    GamePoolItem* item = GamePool::GetItem(_textDamage);
    TextDamage* text = item ? item->GetComponent<TextDamage>() : nullptr;
    if (!text) return;
    // The drawn point lies within a circle of radius 1 and is scaled: with a radius of 0.5 the
    // number appears at most 0.5 units from the unit.
    const Engine::Vector2 offset = Engine::Random::insideUnitCircle() * FactoryConfig::textDamageRandomRadius();
    text->cachedTransform()->SetPosition(position() + Engine::Vector3{offset.x, offset.y, 0.f});
    text->Construct(damage, !_isPlayer);
}

CharacterHealth* Character::BeginHit() {
    CharacterHealth* health = _health.get();
    // The dead take nothing, and show nothing either.
    if (!health || health->Health() <= 0.f) return nullptr;
    // Plays before the damage is worked out, so the killing blow gets it too. It runs on its own
    // track and does not replace the clip below.
    if (CharacterAnimation* anim = _animation.get()) anim->PlayHit();
    return health;
}

void Character::PayCoins(float removed) {
    if (_isPlayer) return;
    // For example, 64 health removed at 0.5 coins a point with an earn factor of 2 pays 64 coins.
    const float coins = removed * FactoryCharacter::coinPerDamage() * BattleStatic::coinEarnFactor;
    Quorix::Framework::QValue<float>& balance = DataCurrency::coin();
    balance.SetValue(balance.value() + coins);
    BattleStatic::coinEarnTotal += coins;
}

void Character::TakeDamage(const CharacterConfig& config, bool isTrueDame) {
    CharacterHealth* health = BeginHit();
    if (!health) return;
    // Armour is a percentage: 20 gives a factor of 0.8. At 100 or more the factor is 0 or below,
    // and the floor of 1 on the next step takes over.
    const float factor = isTrueDame ? 1.f : 1.f - 0.01f * health->Amor();
    // Armour counts here and again in the health intake: 80 shown of 100 at armour 20, 64 removed.
    const float shown = std::max(config.attackDamageFinal() * factor, 1.f);
    ShowNumber(shown);
    // Coins follow what the health says it removed, not the number shown.
    const float removed = health->TakeDamage(shown, isTrueDame);
    PayCoins(removed);
    VibrationManager::PlayHit();
}

void Character::TakeDamage(float damage, bool isFlame, bool isTrueDame) {
    CharacterHealth* health = BeginHit();
    if (!health) return;
    const float factor = isTrueDame ? 1.f : 1.f - 0.01f * health->Amor();
    ShowNumber(damage * factor);
    // The unreduced damage goes in here, unlike in the overload above, so armour is not counted
    // twice: 100 at armour 20 shows 80 and removes 80. There is no floor of 1 on this path.
    const float removed = health->TakeDamage(damage, isTrueDame);
    PayCoins(removed);
    if (!_isPlayer && isFlame)
        if (Engine::GameObject* vfx = _vfxHitTV.get()) {
            vfx->SetActive(true);
            // Each flame hit restarts the countdown, so under steady fire the effect stays on
            // without flickering.
            _tweenHitTV.Kill();
            _tweenHitTV = Engine::Tweens::DelayedCall(kHitTVSeconds, [this] {
                              // Fetched again through the reference, since the effect may be gone
                              // by the time the call fires.
                              if (Engine::GameObject* shown = _vfxHitTV.get()) shown->SetActive(false);
                          }, false).SetLink(*this);
        }
    VibrationManager::PlayHit();
}

bool Character::isHitTVShown() const {
    const Engine::GameObject* vfx = _vfxHitTV.get();
    return vfx && vfx->activeSelf();
}

void Character::Heal(float percent) {
    // Despite its name, `percent` is a fraction: 0.25 with a maximum of 200 heals 50.
    if (CharacterHealth* health = _health.get()) health->HealOneShot(percent * health->MaxHealth());
}

void Character::Healer(const EventHealingEnemies& e) {
    // The whole fraction is healed at every event, so the real rate depends on how often the event
    // is raised.
    if (!_isPlayer && isActiveAndEnabled()) Heal(e.HealingPerSecond);
}

void Character::Health_EventDie() {
    CharacterStateManager* states = _stateManager.get();
    // A repeated death event while the unit is dying stops here, before the roster and the mission
    // count are touched again.
    if (states && states->currentState() == CharacterState::Die) return;
    SetColliderEnabled(false);
    if (states) states->StartDie();
    CharacterBattleManager::Remove(*this);
    // Every battle unit that falls counts, on either side; the home screen's wanderers are not these.
    MissionManager::UpdateMissionCondition(MissionType::Kill_Enemy, 1);
}

void Character::OnTriggerEnter2D(Engine::Collider2D& other) {
    // The other object decides what the contact does; colliders without this interface are
    // ignored.
    if (auto* collidable = other.gameObject()->GetComponent<ICharacterCollidable>()) collidable->OnCollide(*this);
}

void Character::StaticBus_BattleInit(const EventBattleInit&) {
    if (!cachedGameObject()->activeInHierarchy()) return;
    ApplyLayer();
    // Player units join the roster here, enemies through StartChase.
    if (_isPlayer) {
        Initialize();
        CharacterBattleManager::Add(*this);
    }
}

void Character::StaticBus_BattleResult(const EventBattleResult& e) {
    if (!cachedGameObject()->activeInHierarchy()) return;
    // A win makes the player's units celebrate, a loss the enemies.
    if (e.isWin() == _isPlayer)
        if (CharacterStateManager* states = _stateManager.get()) states->StartWin();
    SetColliderEnabled(false);
}

void Character::StaticBus_WaveNextPrepareStart(const EventWaveNextPrepareStart&) {
    if (!_isPlayer || !cachedGameObject()->activeInHierarchy()) return;
    // Changes the clip only; nothing here moves the unit.
    if (CharacterAnimation* anim = _animation.get()) anim->PlayMove();
}

void Character::StaticBus_WaveNextPrepareComplete(const EventWaveNextPrepareComplete&) {
    if (!_isPlayer || !cachedGameObject()->activeInHierarchy()) return;
    if (CharacterAnimation* anim = _animation.get()) anim->PlayIdle();
}

}  // namespace Game
