/*
 * Burns the opponents standing in a trigger zone. Trigger events keep the list of units inside and
 * deal the first tick on entry, while Update counts time and calls Burn once per interval. Burn
 * also drops the dead and switches the flame object off when nobody is left. Enabling and
 * disabling start and stop the flicker, and disabling empties the list.
 */
#include "game/battle/projectile/FlameBullet.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterAnimation.h"
#include "game/battle/health/CharacterHealth.h"

namespace Game {

namespace {
constexpr float kFlickerAlpha = 0.3f;
constexpr float kFlickerSeconds = 0.3f;
constexpr const char* kEnemyTag = "Enemy";
constexpr const char* kPlayerTag = "Player";
}  // namespace

void FlameBullet::Start() {
    _character = GetComponent<Character>();
    // Despite the name this is the damage of one tick: a final damage of 20 with an interval of
    // 0.5 gives 10.
    if (Character* owner = _owner.get()) _damagePerSecond = owner->config().attackDamageFinal() * _intervalTime;
}

void FlameBullet::OnEnable() {
    _elapsed = 0.f;
    Engine::ShapeRenderer* sprite = _spriteRenderer.get();
    if (!sprite) return;
    // Remembered before the flicker starts, so OnDisable can put it back; otherwise the next
    // lighting would take a half-faded alpha as its normal one.
    _spriteAlpha = sprite->paint().top.a;
    _tween.Kill();
    _tween = Engine::Tweens::To([sprite] { return sprite->paint().top.a; },
                                [sprite](float a) {
                                    Engine::Color c = sprite->paint().top;
                                    c.a = a;
                                    sprite->SetColor(c);
                                },
                                kFlickerAlpha, kFlickerSeconds)
                 .SetLoops(-1, Engine::LoopType::Yoyo)
                 .SetLink(*sprite);
}

void FlameBullet::OnDisable() {
    if (Character* unit = _character.get())
        if (CharacterAnimation* anim = unit->anim()) anim->PlayIdle();
    _tween.Kill();
    if (Engine::ShapeRenderer* sprite = _spriteRenderer.get()) {
        Engine::Color c = sprite->paint().top;
        c.a = _spriteAlpha;
        sprite->SetColor(c);
    }
    _damagableLists.clear();
}

Character* FlameBullet::OpponentOf(Engine::Collider2D& other) const {
    // Ladder units fight on both sides: an enemy's flame burns the player's units, or a flame enemy
    // out of every player unit's reach would hold its wave open forever.
    const Character* owner = _owner.get();
    // The tag is the one of the side opposite the owner; with no owner, the flame looks for
    // enemies.
    const char* tag = owner && !owner->isPlayer() ? kPlayerTag : kEnemyTag;
    Engine::GameObject* object = other.gameObject();
    return object->CompareTag(tag) ? object->GetComponent<Character>() : nullptr;
}

void FlameBullet::OnTriggerEnter2D(Engine::Collider2D& other) {
    Character* enemy = OpponentOf(other);
    if (!enemy || !isActiveAndEnabled()) return;
    _damagableLists.emplace_back(enemy);
    enemy->TakeDamage(_damagePerSecond, false, false);
}

void FlameBullet::OnTriggerExit2D(Engine::Collider2D& other) {
    Character* enemy = OpponentOf(other);
    if (!enemy) return;
    // Matches by unit, so whatever entries the leaving unit has are removed together.
    std::erase_if(_damagableLists, [enemy](const Engine::Ref<Character>& u) { return u.get() == enemy; });
}

void FlameBullet::Update() {
    _elapsed += Engine::Time::deltaTime();
    if (_elapsed < _intervalTime) return;
    // Subtracts the interval instead of resetting to zero, so the overshoot counts toward the next
    // tick: 0.52 s with an interval of 0.5 leaves 0.02.
    _elapsed -= _intervalTime;
    Burn();
}

void FlameBullet::Burn() {
    // A tick can kill, and a death takes its collider (and so its entry) out of the list at once.
    _ticking.assign(_damagableLists.begin(), _damagableLists.end());
    for (const Engine::Ref<Character>& ref : _ticking)
        if (Character* enemy = ref.get()) enemy->TakeDamage(_damagePerSecond, true, false);
    _ticking.clear();
    // Entries whose unit is gone, has no health component or is at zero health must not keep the
    // flame lit.
    std::erase_if(_damagableLists, [](const Engine::Ref<Character>& ref) {
        const Character* unit = ref.get();
        return !unit || !unit->health() || unit->health()->Health() <= 0.f;
    });
    // Also puts out a flame that nobody entered, at its first tick.
    if (_damagableLists.empty())
        if (Engine::GameObject* flame = _parent.get()) flame->SetActive(false);
}

}  // namespace Game
