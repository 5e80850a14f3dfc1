#pragma once

#include "engine/core/Ref.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Sequence.h"
#include "framework/core/CachedComponent.h"

namespace Game {

// The floating damage number over a hit unit, taken from the game pool: it fades in while it rises,
// waits, fades out and goes back to the pool. Its sequence is built once and replayed on every reuse.
class TextDamage final : public Quorix::Framework::CachedComponent {
public:
    // `text` is the label on a child object; the child rises, this object stays where it was placed.
    explicit TextDamage(Engine::TextLabel* text) : _text(text) {}

    // Shows "-<damage>" sized by the amount, in the colour of damage dealt by the player's side when
    // `isPlayer` (the unit hit is an enemy), else in the enemy's.
    void Construct(float damage, bool isPlayer);

    Engine::TextLabel* text() const { return _text.get(); }

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    void BuildSequence();
    void SetAlpha(float alpha);

    Engine::Ref<Engine::TextLabel> _text;
    Engine::Sequence _sequence;
};

}  // namespace Game
