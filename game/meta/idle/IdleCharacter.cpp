/*
 * Runs one reusable wanderer through its life. Construct places it on an edge, aims it at another
 * and adds it to the battle roster; Update walks it from edge to edge; the first hit ends the
 * walk, and the death handler takes it off the roster and tells its listeners. The idle-clean
 * event instead parks and deactivates it, and OnDisable resets the walking state for the next
 * Construct.
 */
#include "game/meta/idle/IdleCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/events/StaticBus.h"
#include "game/battle/character/CharacterAnimation.h"
#include "game/battle/character/CharacterRenderer.h"
#include "game/battle/health/CharacterHealth.h"
#include "game/battle/roster/CharacterBattleManager.h"
#include "game/battle/state/CharacterStateManager.h"
#include "game/core/events/battle/EventBattleIdleClean.h"
#include "game/field/input/VibrationManager.h"
#include "game/meta/idle/IdleManager.h"

namespace Game {

using Quorix::Framework::StaticBus;

void IdleCharacter::Awake() {
    Character::Awake();
    SetIsPlayer(false);
    StaticBus<EventBattleIdleClean>::Subscribe(this, &IdleCharacter::StaticBus_BattleIdleClean);
}

void IdleCharacter::OnDestroy() {
    StaticBus<EventBattleIdleClean>::Unsubscribe(this, &IdleCharacter::StaticBus_BattleIdleClean);
    Character::OnDestroy();
}

void IdleCharacter::Start() {
    Character::Start();
    ApplyLayer();
}

void IdleCharacter::Construct() {
    _isClean = false;
    _state = IdleCharacterState::Alive;
    GetDirection(true);
    // The first pick gives the entry point. The wanderer must stand there before the second pick,
    // which refuses the entry edge and turns the sprite by comparing the new target with the
    // current position.
    cachedTransform()->SetPosition(_targetPoint);
    GetDirection(false);
    SetIsPlayer(false);
    cachedGameObject()->SetActive(true);
    SetColliderEnabled(true);
    ApplyLayer();
    if (CharacterAnimation* animation = anim()) animation->PlayMove();
    _isRoaming = true;
    if (CharacterStateManager* states = stateManager()) states->StartIdle();
    CharacterBattleManager::Add(*this);
}

void IdleCharacter::GetDirection(bool isSpawn) {
    // Indexed by Direction, so the order must follow the enum's values; the null fills the slot of
    // None, which is never drawn.
    const IdleManager::Points* points[] = {nullptr, &IdleManager::topPoints(), &IdleManager::bottomPoints(),
                                           &IdleManager::leftPoints(), &IdleManager::rightPoints()};
    Direction next;
    // Draws 1 to 4 until an edge is allowed. At most two edges are refused, the current one and
    // Down on entry, so at least two stay open and the loop can end.
    do {
        next = static_cast<Direction>(Engine::Random::Range(1, 5));
    } while (next == _direction || (isSpawn && next == Direction::Down));
    _direction = next;
    const IdleManager::Points& edge = *points[static_cast<int>(next)];
    if (edge.empty()) return;  // a scene without points for this edge: stay on course
    _targetPoint = edge[std::size_t(Engine::Random::Range(0, int(edge.size())))];
    if (CharacterRenderer* renderer = render()) renderer->Flip(_targetPoint.x < cachedTransform()->position().x);
}

void IdleCharacter::Update() {
    if (!_isRoaming || _state != IdleCharacterState::Alive) return;
    Engine::Transform* self = cachedTransform();
    const Engine::Vector3 at = self->position();
    const Engine::Vector3 to = _targetPoint - at;
    const float distance = to.magnitude();
    const float step = _moveSpeed * Engine::Time::deltaTime();
    // Moves by a share of the remaining offset: at speed 1.5 a frame of 0.02 s gives a step of
    // 0.03, or a hundredth of a distance of 3. Landing on the target when it is within one step
    // prevents overshoot and a division by zero distance.
    self->SetPosition(distance <= step ? _targetPoint : at + to * (step / distance));
    if (Engine::Vector3::Distance(self->position(), _targetPoint) <= _turnDirDistance) GetDirection(false);
}

void IdleCharacter::TakeDamage(const CharacterConfig& config, bool) { Hit(config.attackDamageFinal()); }

void IdleCharacter::TakeDamage(float damage, bool, bool) { Hit(damage); }

void IdleCharacter::Hit(float damage) {
    CharacterHealth* own = health();
    // The dead take nothing. A wanderer that shrugged later hits off would stand for ever as the
    // archers' nearest target and soak up every arrow, so each hit counts until it falls. Nothing
    // is paid for it.
    if (!own || own->Health() <= 0.f) return;
    // It stops where the first hit finds it.
    _state = IdleCharacterState::Die;
    // The hit animation starts before the damage is taken, so the dying state that a fatal blow
    // brings comes after it.
    if (CharacterAnimation* animation = anim()) animation->PlayHit();
    own->TakeDamage(damage, false);
    VibrationManager::PlayHit();
}

void IdleCharacter::Health_EventDie() {
    _state = IdleCharacterState::Die;
    SetColliderEnabled(false);
    if (CharacterStateManager* states = stateManager()) states->StartDie();
    if (!_isClean) CharacterBattleManager::Remove(*this);
    // Invoked last, so listeners find the wanderer already in its dying state with its collider
    // off.
    eventIdleCharacterDie.Invoke();
}

void IdleCharacter::ReturnToPool() {
    cachedTransform()->SetPosition(s_parking);
    // Free for the next home screen's pool at once: parked copies never pile up.
    cachedGameObject()->SetActive(false);
}

void IdleCharacter::StaticBus_BattleIdleClean(const EventBattleIdleClean&) {
    // Copies waiting in the pool hear this event too, since they stay subscribed until destroyed;
    // they have nothing to return.
    if (!cachedGameObject()->activeInHierarchy()) return;
    _isClean = true;
    ReturnToPool();
}

void IdleCharacter::OnDisable() {
    Character::OnDisable();
    // Keeps Update idle on a reactivated copy until Construct sets it roaming again.
    _isRoaming = false;
    _state = IdleCharacterState::Alive;
}

}  // namespace Game
