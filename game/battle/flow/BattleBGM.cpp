/*
 * Starts the looping battle track on the battle start event and stops it on the result event or
 * when the component is destroyed. The playing track is held in a static reference, so Stop ends
 * it whichever instance began it.
 */
#include "game/battle/flow/BattleBGM.h"

#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioScript.h"
#include "framework/events/StaticBus.h"
#include "game/core/events/battle/EventBattleResult.h"
#include "game/core/events/battle/EventBattleStart.h"

namespace Game {

using Quorix::Framework::StaticBus;

void BattleBGM::Awake() {
    StaticBus<EventBattleStart>::Subscribe(this, &BattleBGM::StaticBus_BattleStart);
    StaticBus<EventBattleResult>::Subscribe(this, &BattleBGM::StaticBus_BattleResult);
}

void BattleBGM::OnDestroy() {
    StaticBus<EventBattleStart>::Unsubscribe(this, &BattleBGM::StaticBus_BattleStart);
    StaticBus<EventBattleResult>::Unsubscribe(this, &BattleBGM::StaticBus_BattleResult);
    Stop();
}

void BattleBGM::StaticBus_BattleStart(const EventBattleStart&) {
    // Without a configured track this returns before Stop, so music already playing goes on.
    if (!_bgmBattle) return;
    Stop();
    s_asBGM = Quorix::Framework::AudioManager::Play(*_bgmBattle, true);
}

void BattleBGM::StaticBus_BattleResult(const EventBattleResult&) {
    Stop();
}

void BattleBGM::Stop() {
    if (Quorix::Framework::AudioScript* playing = s_asBGM.get()) playing->Stop();
    s_asBGM.Reset();
}

}  // namespace Game
