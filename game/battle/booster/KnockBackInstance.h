#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"
#include "game/battle/character/ICharacterCollidable.h"

namespace Game {

// The knock-back booster's wave: it sweeps up the field in a second, pushing every enemy it
// touches back up the field and hurting it by the booster's fixed damage plus a share of its
// maximum health, armour ignored; then it is gone.
class KnockBackInstance final : public Quorix::Framework::CachedComponent, public ICharacterCollidable {
public:
    static constexpr float s_flightSeconds = 1.f;
    static constexpr float s_pushDistance = 2.f;
    static constexpr float s_pushSeconds = 1.f;

    // Sweeps from where it stands to `endPos`, then destroys itself.
    void Launch(Engine::Vector3 endPos);
    void OnCollide(Character& character) override;

protected:
    void OnDestroy() override { _flight.Kill(); }

private:
    Engine::Vector3 _endPos{};
    Engine::Tween _flight;
};

}  // namespace Game
