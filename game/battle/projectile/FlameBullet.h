#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/world/ShapeRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"

namespace Game {

class Character;

// A flame unit's fire: a damage zone on a child of the unit that its attack lights. Every opponent
// of its owner (enemies for a player unit, the player's units for an enemy) that enters takes one
// tick at once, then every one inside one tick per interval; when none is left alive inside at a
// tick the flame goes out until the next attack lights it again.
class FlameBullet final : public Quorix::Framework::CachedComponent {
public:
    // `parent` is the flame object switched off when it goes out; `spriteRenderer` flickers.
    FlameBullet(Character* owner, Engine::GameObject* parent, Engine::ShapeRenderer* spriteRenderer,
                float intervalTime = 0.5f)
        : _owner(owner), _parent(parent), _spriteRenderer(spriteRenderer), _intervalTime(intervalTime) {}

    // The damage of one tick: the owner's final damage x the interval.
    float damagePerTick() const { return _damagePerSecond; }
    std::size_t burning() const { return _damagableLists.size(); }

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _tween.Kill(); }
    void Update() override;

private:
    Character* EnemyOf(Engine::Collider2D& other) const;
    void Burn();

    std::vector<Engine::Ref<Character>> _damagableLists;
    std::vector<Engine::Ref<Character>> _ticking;
    Engine::Ref<Character> _owner;
    Engine::Ref<Engine::GameObject> _parent;
    Engine::Ref<Engine::ShapeRenderer> _spriteRenderer;
    float _intervalTime;
    float _damagePerSecond = 0.f;
    // Time since the last tick; the burn runs on the frame loop, so lighting it allocates nothing.
    float _elapsed = 0.f;
    // A unit on the flame's own object, which stands idle when the flame goes out.
    Engine::Ref<Character> _character;
    Engine::Tween _tween;
    float _spriteAlpha = 1.f;
};

}  // namespace Game
