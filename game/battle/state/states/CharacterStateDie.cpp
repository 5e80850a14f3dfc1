/*
 * Plays out a unit's death, then deactivates its object once the configured duration has passed. A
 * separate delayed call may bring another enemy out of the pool at the place of death. That call
 * and the timer run independently, so the birth relies on a position stored on entry and not on
 * where the dead unit is by then.
 */
#include "game/battle/state/states/CharacterStateDie.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/FactoryAudio.h"
#include "game/battle/character/Character.h"
#include "game/battle/character/CharacterAnimation.h"
#include "game/battle/character/CharacterRenderer.h"
#include "game/battle/state/CharacterStateManager.h"
#include "game/core/pool/GamePool.h"

namespace Game {
namespace {
constexpr float kBirthDelay = 0.5f;
}  // namespace

using Quorix::Framework::AudioManager;
using Quorix::Framework::FactoryAudio;

void CharacterStateDie::OnStart() {
    if (CharacterAnimation* anim = _character.anim()) anim->PlayDie();
    if (!_character.isPlayer())
        AudioManager::Play(_character.config().id() == "B_0" ? FactoryAudio::Boss0Die() : FactoryAudio::EnemyDie(),
                           false);
    // The state object is kept across pooled lives, so the timer starts over with each death.
    _time = 0.f;
    // The same template serves the player's ladder: only an enemy leaves an enemy behind.
    if (_enemySpawnItem.empty() || _character.isPlayer()) return;
    _deathPosition = _character.position();
    // Drops a birth still pending from an earlier death of the same unit before scheduling the new
    // one.
    _birth.Kill();
    _birth = Engine::Tweens::DelayedCall(kBirthDelay, [this] { GiveBirth(); }, true).SetLink(_character);
}

void CharacterStateDie::OnUpdate() {
    _time += Engine::Time::deltaTime();
    if (_time < _character.config().dieDuration()) return;
    Engine::GameObject* object = _character.gameObject();
    // Such a unit is switched off while still in Die; the others are put back to Idle first.
    if (_character.destroyOnDie()) {
        object->SetActive(false);
        return;
    }
    if (!object->activeSelf()) return;
    // Idle comes before the deactivation so that a pooled unit does not wake up in Die, where
    // StartWin and StartIce would ignore it.
    _character.stateManager()->StartIdle();
    object->SetActive(false);
}

void CharacterStateDie::GiveBirth() {
    GamePoolItem* item = GamePool::GetItem(_enemySpawnItem);
    Character* born = item ? item->GetComponent<Character>() : nullptr;
    // No birth takes place when the pool yields no item or the item carries no Character.
    if (!born) return;
    // Beside its parent, on the same grid.
    born->cachedTransform()->SetParent(_character.cachedTransform()->parent(), true);
    born->cachedTransform()->SetPosition(_deathPosition);
    // The side has to be set before StartChase, because Chase returns early for a player unit and
    // picks its opponents by side.
    born->SetIsPlayer(false);
    if (CharacterRenderer* renderer = born->render()) renderer->SetZ(_deathPosition.y);
    CharacterAnimation* anim = born->anim();
    // Twice the die clip's configured speed: a configured 1.5 gives 3.
    if (anim) anim->SetTimeScale(2.f * anim->configAnimDie().timeScale);
    born->StartChase();
    // Comes after StartChase, which may start the move clip and would otherwise replace the spawn
    // clip.
    if (anim) anim->PlaySpawn();
}

}  // namespace Game
