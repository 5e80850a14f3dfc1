/*
 * Builds a stage for the result popup and plays a battle's end on it. Two templates share
 * BuildScene and differ only in the isWin flag, which travels through the component's constructor
 * into the sound, the event and the popup. Start fires the sound and the event, then schedules
 * OpenPopup, whose popup ends the run by reloading the scene.
 */
#include "content/demo/BattleResultDemo.h"

#include "content/field/BoardBuilder.h"
#include "content/field/BoardLayout.h"
#include "content/field/BoardPictures.h"
#include "content/result/BattleResultPopupTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "services/boot/SplashScene.h"
#include "engine/core/Templates.h"
#include "engine/render/world/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/FactoryAudio.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/UIPopupHelper.h"
#include "framework/popup/UIPopupRootSetter.h"
#include "framework/scene/SceneLoaderHelper.h"
#include "game/core/events/battle/EventBattleResult.h"
#include "game/core/pool/GamePool.h"
#include "game/economy/result/BattleResultPopup.h"
#include "game/ui/canvas/UICanvas.h"

namespace Content {
namespace {

using namespace Engine;

void BuildWorld(Transform* root) {
    BoardBuilder::BuildCamera(root);
    // Takes the first background of the list, so the list must not be empty.
    BoardBuilder::BuildBackground(root, BoardPictures::Backgrounds().front().get());
    BattleResultPopupTemplate::AddCelebration(root, BoardLayout::s_celebration);
}

void BuildScene(GameObject& root, bool isWin) {
    // The pool is configured with the same celebration name the popup template defines, so the two
    // must stay in step.
    GameObject::Create("GamePool", root.transform())
        ->AddComponent<Game::GamePool>(
            std::vector<Game::GamePoolConfig>{{BattleResultPopupTemplate::s_celebration, false}});
    BuildWorld(root.transform());
    GameObject* canvas = GameObject::Create<RectTransform>("Canvas", root.transform());
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<Game::UICanvas>();
    // Put on the canvas itself, so the popup that OpenPopup creates has a root in this scene.
    canvas->AddComponent<Quorix::Framework::UIPopupRootSetter>();
    Templates::Instantiate("CurrencyBarCanvas", root.transform());
    root.AddComponent<BattleResultDemo>(isWin);
}

}  // namespace

void BattleResultDemo::Register() {
    Templates::Register("BattleResultDemoScene", [](GameObject& root) { BuildScene(root, true); });
    Templates::Register("BattleResultDemoLoseScene", [](GameObject& root) { BuildScene(root, false); });
    // The popup's claims are rewarded ads, so the demo boots the services as the splash does.
    SceneManager::RegisterScene("BattleResultDemo", [](Scene&) {
        // Runs before the template is instantiated, so the services are up by the time the scene's
        // components exist.
        Quorix::Sdk::SplashScene::GameInit();
        Templates::Instantiate("BattleResultDemoScene");
    });
    SceneManager::RegisterScene("BattleResultDemoLose", [](Scene&) {
        Quorix::Sdk::SplashScene::GameInit();
        Templates::Instantiate("BattleResultDemoLoseScene");
    });
}

void BattleResultDemo::Start() {
    using Quorix::Framework::FactoryAudio;
    Quorix::Framework::AudioManager::Play(_isWin ? FactoryAudio::battleResultWin() : FactoryAudio::battleResultLose(),
                                          false);
    Quorix::Framework::StaticBus<Game::EventBattleResult>::Post(Game::EventBattleResult(_isWin));
    // Linked to this component because the lambda holds a raw this: leaving the scene within the
    // half second must not open a popup through a dead object.
    Tweens::DelayedCall(s_resultDelay, [this] { OpenPopup(); }, false).SetLink(*this);
}

void BattleResultDemo::OpenPopup() {
    Quorix::Framework::UIPopupBehaviour* behaviour =
        Quorix::Framework::UIPopupHelper::Create(BattleResultPopupTemplate::s_name);
    // Null both when no popup was created and when the created one lacks the component; either way
    // the demo stops here without a reload handler.
    auto* popup = behaviour ? behaviour->GetComponent<Game::BattleResultPopup>() : nullptr;
    if (!popup) return;
    popup->Construct(_isWin, s_coin);
    // The handler captures nothing, so it doesn't depend on this component still being alive when
    // the popup completes.
    popup->eventComplete.Add([] { Quorix::Framework::SceneLoaderHelper::Reload(); });
}

}  // namespace Content
