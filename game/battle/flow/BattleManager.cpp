/*
 * Runs a battle scene through events and one delayed call at a time. Awake copies the saved battle
 * index into BattleStatic, where the later steps read it, and sets the wave to 0. The init event
 * fixes the coin factor and schedules the start event; the result event records and saves the
 * outcome, plays a sound and schedules the popup, whose completion reloads the scene. Both delays
 * share _tween, so scheduling one cancels the other.
 */
#include "game/battle/flow/BattleManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/FactoryAudio.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/UIPopupHelper.h"
#include "framework/scene/SceneLoaderHelper.h"
#include "game/battle/flow/BattleLevel.h"
#include "game/battle/flow/BattleStatic.h"
#include "game/core/data/DataBattle.h"
#include "game/core/events/battle/EventBattleInit.h"
#include "game/core/events/battle/EventBattleResult.h"
#include "game/core/events/battle/EventBattleStart.h"
#include "game/core/registry/FactoryConfig.h"
#include "game/economy/result/BattleResultFactorLink.h"
#include "game/economy/result/BattleResultPopup.h"
#include "game/field/board/FieldManager.h"
#include "game/meta/mission/MissionManager.h"

namespace Game {

using Quorix::Framework::FactoryAudio;
using Quorix::Framework::StaticBus;

float BattleManager::CoinEarnFactor(int levelMaxPlayer, int levelMaxEnemy) {
    // Best levels 5 against 7 take the behind factor, 7 against 5 the ahead factor and 7 against 7
    // the equal one.
    if (levelMaxPlayer < levelMaxEnemy) return FactoryConfig::coinEarnMultipleLevelBehind();
    if (levelMaxPlayer > levelMaxEnemy) return FactoryConfig::coinEarnMultipleLevelAhead();
    return FactoryConfig::coinEarnMultipleLevelEqual();
}

void BattleManager::SetFieldManager(FieldManager* board) { _fieldManager = board; }

void BattleManager::Awake() {
    BattleStatic::index = DataBattle::index().value();
    BattleStatic::SetWave(0);
    StaticBus<EventBattleInit>::Subscribe(this, &BattleManager::StaticBus_BattleInit);
    StaticBus<EventBattleResult>::Subscribe(this, &BattleManager::StaticBus_BattleResult);
}

void BattleManager::OnDestroy() {
    StaticBus<EventBattleInit>::Unsubscribe(this, &BattleManager::StaticBus_BattleInit);
    StaticBus<EventBattleResult>::Unsubscribe(this, &BattleManager::StaticBus_BattleResult);
    _tween.Kill();
}

void BattleManager::StaticBus_BattleInit(const EventBattleInit&) {
    const FieldManager* board = _fieldManager.get();
    const int player = board ? board->GetLevelMaxPlayer() : 0;
    // The first wave arrives after the opening march, so the enemy grid is still empty here: the
    // level's own enemies stand in for it.
    const int enemy = std::max(board ? board->GetLevelMaxEnemy() : 0, BattleLevel::EnemyLevelMax(BattleStatic::index));
    BattleStatic::coinEarnTotal = 0.f;
    // With a best player unit of 5, an empty enemy grid (0) and a level whose strongest enemy is
    // 7, this compares 5 with 7.
    BattleStatic::coinEarnFactor = CoinEarnFactor(player, enemy);
    // An init repeated during the wait restarts it, so the start is posted once and not twice.
    _tween.Kill();
    _tween = Engine::Tweens::DelayedCall(_startDelay, [] {
                 StaticBus<EventBattleStart>::Post(EventBattleStart{});
             }).SetLink(*this);
}

void BattleManager::StaticBus_BattleResult(const EventBattleResult& e) {
    // Taking a second result would advance the index or the lose streak again.
    if (_result) return;
    const bool isWin = e.isWin();
    _result = isWin;
    // Saved before the delay, so the progress does not depend on the popup being opened or
    // completed.
    SaveResult(isWin);
    // Drops a start that is still pending, so the fighting cannot begin after the result.
    _tween.Kill();
    _tween = Engine::Tweens::DelayedCall(_resultDelay, [this, isWin] { OpenResultPopup(isWin); }).SetLink(*this);
    PlayResultSound(isWin);
}

void BattleManager::SaveResult(bool isWin) {
    if (isWin) {
        // Only the saved index moves on; BattleStatic::index keeps the level just fought. After
        // winning battle 4 the save holds 5, and PlayResultSound still checks 4 for a boss.
        DataBattle::index().SetValue(DataBattle::index().value() + 1);
        DataBattle::SetLoseStreak(0);
    } else {
        DataBattle::SetLoseStreak(DataBattle::loseStreak() + 1);
    }
    DataBattle::Save();
}

void BattleManager::PlayResultSound(bool isWin) {
    const Quorix::Framework::AudioConfig& sound =
        !isWin ? FactoryAudio::battleResultLose()
               : BattleLevel::HasBoss(BattleStatic::index) ? FactoryAudio::BattleBossWin() : FactoryAudio::battleResultWin();
    Quorix::Framework::AudioManager::Play(sound, false);
}

void BattleManager::OpenResultPopup(bool isWin) {
    Quorix::Framework::UIPopupBehaviour* behaviour = Quorix::Framework::UIPopupHelper::Create(_resultPopup);
    auto* popup = behaviour ? behaviour->GetComponent<BattleResultPopup>() : nullptr;
    // Also covers a popup that was created but carries no BattleResultPopup component.
    if (!popup) {
        // The progress is saved; without a popup to finish the battle, the scene goes home at once.
        Engine::Log::Error("BattleManager: result popup '" + _resultPopup + "' could not be opened");
        Quorix::Framework::SceneLoaderHelper::Reload();
        return;
    }
    // The total is read here, after the delay, so coins added during the wait still count.
    popup->Construct(isWin, BattleResultFactorLink::Coins(isWin, BattleStatic::coinEarnTotal));
    // A battle played counts, won or lost.
    popup->eventComplete.Add([] {
        MissionManager::UpdateMissionCondition(MissionType::Pass_Level, 1);
        Quorix::Framework::SceneLoaderHelper::Reload();
    });
}

}  // namespace Game
