/*
 * Drives the real battle screen from a timed script instead of a fight. BuildScene makes one
 * BattleProgressValues and hands the same object to the screen and to the component, so each
 * SetWave in the script reaches what the screen was built on. Start lays out the whole script as
 * one sequence, and events on the static bus mark the start and the result.
 */
#include "content/demo/BattleScreenDemo.h"

#include <vector>

#include "content/battle/BattleScreen.h"
#include "content/field/BoardBuilder.h"
#include "content/field/BoardPictures.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/render/world/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/audio/FactoryAudio.h"
#include "framework/events/StaticBus.h"
#include "game/battle/flow/BattleBGM.h"
#include "game/core/events/battle/EventBattleResult.h"
#include "game/core/data/DataBattle.h"
#include "game/core/events/battle/EventBattleStart.h"
#include "game/economy/milestone/BattleProgressValues.h"

namespace Content {
namespace {

using namespace Engine;
using Quorix::Framework::StaticBus;

void BuildScene(GameObject& root) {
    BoardBuilder::BuildCamera(root.transform());
    BoardBuilder::BuildBackground(root.transform(), BoardPictures::Backgrounds().back().get());

    // The saved level, played as a boss level of three waves.
    auto progress = std::make_shared<Game::BattleProgressValues>();
    // The wave count comes from the same constant that bounds the loop in Start, so the script
    // ends on the last wave of the level.
    progress->SetLevel(Game::DataBattle::index().value(), BattleScreenDemo::s_waveCount, true);
    GameObject* canvas = GameObject::Create<RectTransform>("Canvas", root.transform());
    canvas->AddComponent<Canvas>();
    BattleScreen::Build(canvas->transform(), progress);
    GameObject::Create("BattleBGM", root.transform())
        ->AddComponent<Game::BattleBGM>()
        ->SetBgmBattle(Quorix::Framework::FactoryAudio::BattleEndWave1());
    root.AddComponent<BattleScreenDemo>(progress);
}

}  // namespace

void BattleScreenDemo::Register() {
    Templates::Register("BattleScreenDemoScene", &BuildScene);
    SceneManager::RegisterScene("BattleScreenDemo", [](Scene&) { Templates::Instantiate("BattleScreenDemoScene"); });
}

void BattleScreenDemo::Start() {
    _sequence = Tweens::NewSequence();
    // With the current constants the battle starts with wave 1 at 1 s, wave 2 comes at 3 s, wave 3
    // at 5 s and the win at 7 s.
    _sequence.AppendInterval(s_startDelay);
    _sequence.AppendCallback([this] {
        StaticBus<Game::EventBattleStart>::Post({});
        _progress->SetWave(1);
    });
    for (int wave = 2; wave <= s_waveCount; ++wave) {
        _sequence.AppendInterval(s_waveSeconds);
        // wave is captured by value, as the callback runs long after the loop has ended.
        _sequence.AppendCallback([this, wave] { _progress->SetWave(wave); });
    }
    // Gives the last wave its full time before the result is posted.
    _sequence.AppendInterval(s_waveSeconds);
    _sequence.AppendCallback([] { StaticBus<Game::EventBattleResult>::Post(Game::EventBattleResult(true)); });
    _sequence.SetLink(*this);
}

void BattleScreenDemo::OnDestroy() {
    // The wave callbacks use this, so the sequence must not outlive the component.
    _sequence.Kill();
}

}  // namespace Content
