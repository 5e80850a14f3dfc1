#pragma once

#include <memory>

#include "engine/app/ListenerList.h"
#include "engine/core/Math.h"
#include "framework/core/CachedComponent.h"
#include "game/battle/character/Character.h"
#include "game/meta/idle/Direction.h"
#include "game/meta/idle/IdleCharacterState.h"

namespace Game {

struct EventBattleIdleClean;

// An enemy that wanders across the home screen for the board's units to shoot at: it walks from
// one screen edge to a point of another, never the same edge twice in a row, and stops where it
// stands at the first hit; every hit counts until it falls. Its death pays nothing and counts for nothing; the battle button parks
// it far out of view and gives it back to its pool.
class IdleCharacter : public Character {
public:
    // Far outside every view.
    static constexpr Engine::Vector3 s_parking{1000.f, 1000.f, 0.f};

    explicit IdleCharacter(std::shared_ptr<CharacterConfig> config, Settings settings = {})
        : Character(std::move(config), std::move(settings)) {}

    Engine::ListenerList<> eventIdleCharacterDie;

    IdleCharacterState state() const { return _state; }
    Direction direction() const { return _direction; }
    Engine::Vector3 targetPoint() const { return _targetPoint; }
    bool isRoaming() const { return _isRoaming; }
    // Authored: units a second, and how near a point counts as reached.
    void SetMove(float moveSpeed, float turnDirDistance) {
        _moveSpeed = moveSpeed;
        _turnDirDistance = turnDirDistance;
    }

    // Enters from an edge point (never the bottom one) and sets off for the next edge.
    void Construct();
    // Picks the next edge (never the current one; never the bottom when `isSpawn`) and a point of it.
    void GetDirection(bool isSpawn);
    // Moves out of view and back to the pool.
    void ReturnToPool();
    void ClearEvent() { eventIdleCharacterDie.Clear(); }

    void TakeDamage(const CharacterConfig& config, bool isTrueDamage) override;
    // A flame's burn counts like a hit.
    void TakeDamage(float damage, bool isFlame, bool isTrueDamage) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Health_EventDie() override;

private:
    // Stops it where it stands and takes `damage` off its health (armour applies); nothing once dead.
    void Hit(float damage);
    void StaticBus_BattleIdleClean(const EventBattleIdleClean&);

    IdleCharacterState _state = IdleCharacterState::Alive;
    float _moveSpeed = 1.5f;
    float _turnDirDistance = 0.2f;
    Direction _direction = Direction::None;
    bool _isRoaming = false;
    Engine::Vector3 _targetPoint;
    bool _isClean = false;
};

}  // namespace Game
