#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/world/ShapeRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"

namespace Game {

// The bar over a unit: the foreground drops to the new health at once, the trailing bar behind it
// follows a moment later, so a hit shows how much it took. Both bars scale in x from their left end.
class CharacterHealthBar final : public Quorix::Framework::CachedComponent {
public:
    // Our bars are drawn procedurally: each side's "sprite" is the colour of its two bars.
    struct Sprites {
        Engine::Color bar;
        Engine::Color barSub;
    };

    CharacterHealthBar(Engine::ShapeRenderer* bar, Engine::ShapeRenderer* barSub, Sprites sprPlayer,
                       Sprites sprEnemy)
        : _bar(bar), _barSub(barSub), _sprPlayer(sprPlayer), _sprEnemy(sprEnemy) {}

    // The player's or the enemy's colours.
    void SetIsPlayer(bool isPlayer);
    // Shows or hides the bar's object.
    void SetEnabled(bool enabled);
    // Foreground to `fraction` at once; the trailing bar follows after the tuned delay. While it is on
    // its way, newer values only move the foreground: the running follow ends on the newest one.
    void SetValue(float fraction);
    // Both bars full at once, with no follow pending (a unit taken from the pool).
    void SetFull();

    float value() const;
    float subValue() const;
    bool isFollowing() const { return _tween.IsActive(); }

protected:
    void OnDestroy() override { _tween.Kill(); }

private:
    static void SetScaleX(Engine::Transform* transform, float x);
    static float ScaleX(const Engine::Transform* transform);

    Engine::Ref<Engine::ShapeRenderer> _bar;
    Engine::Ref<Engine::ShapeRenderer> _barSub;
    Sprites _sprPlayer;
    Sprites _sprEnemy;
    Engine::Tween _tween;
    // Where the trailing bar stood when its follow began.
    float _subFrom = 1.f;
};

}  // namespace Game
