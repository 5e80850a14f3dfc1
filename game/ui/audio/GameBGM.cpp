/*
 * Keeps the home music playing from Start until the battle begins or the object is destroyed.
 * PlayBGM and StopBGM work on one handle, s_asBGM, so a new track replaces the previous one.
 */
#include "game/ui/audio/GameBGM.h"

#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioScript.h"
#include "framework/events/StaticBus.h"
#include "game/core/events/battle/EventBattleStart.h"

namespace Game {

using Quorix::Framework::StaticBus;

void GameBGM::PlayBGM(const Quorix::Framework::AudioConfig* config) {
    using namespace Quorix::Framework;
    if (AudioScript* playing = s_asBGM.get();
        playing && playing->audioSource() && playing->audioSource()->isPlaying())
        playing->Stop();
    // A null config leaves the handle empty, so the result is silence.
    s_asBGM = config ? AudioManager::Play(*config, true) : nullptr;
}

void GameBGM::StopBGM() {
    if (Quorix::Framework::AudioScript* playing = s_asBGM.get()) playing->Stop();
    // Dropping the handle keeps a later call from stopping the same script again.
    s_asBGM.Reset();
}

void GameBGM::Awake() {
    // Subscribed in Awake so that the handler is in place before Start plays the music.
    StaticBus<EventBattleStart>::Subscribe(this, &GameBGM::StaticBus_BattleStart);
}

void GameBGM::Start() {
    PlayBGM(_bgmHome ? &*_bgmHome : nullptr);
}

void GameBGM::OnDestroy() {
    StaticBus<EventBattleStart>::Unsubscribe(this, &GameBGM::StaticBus_BattleStart);
    StopBGM();
}

void GameBGM::StaticBus_BattleStart(const EventBattleStart&) {
    StopBGM();
}

}  // namespace Game
