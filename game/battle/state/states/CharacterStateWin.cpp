/*
 * Holds the idle clip for a random pause of up to half a second, then starts the win clip once.
 */
#include "game/battle/state/states/CharacterStateWin.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterAnimation.h"

namespace Game {
namespace {
constexpr float kMaxAnimDelay = 0.5f;
}  // namespace

void CharacterStateWin::OnStart() {
    if (CharacterAnimation* anim = _character.anim()) anim->PlayIdle();
    _animDelay = Engine::Random::Range(0.f, kMaxAnimDelay);
    _played = false;
}

void CharacterStateWin::OnUpdate() {
    if (_played) return;
    // A pause of 0.25 with frames of 0.1 leaves 0.15, 0.05 and then -0.05, so the clip starts on
    // the third update.
    if (_animDelay > 0.f) _animDelay -= Engine::Time::deltaTime();
    if (_animDelay > 0.f) return;
    _played = true;
    if (CharacterAnimation* anim = _character.anim()) anim->PlayWin();
}

void CharacterStateWin::OnStop() {}

}  // namespace Game
