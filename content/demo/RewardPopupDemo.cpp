/*
 * Offers two buttons that open the coin and gem reward popups with the same fixed amount. Both go
 * through Open, which creates the popup by template name and then constructs it. The scene
 * supplies what the popups rely on around them: a canvas acting as popup root, and the currency
 * bar.
 */
#include "content/demo/RewardPopupDemo.h"

#include "content/economy/RewardPopupTemplates.h"
#include "content/field/BoardBuilder.h"
#include "content/field/BoardPictures.h"
#include "content/popup/PopupLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/popup/UIPopupHelper.h"
#include "framework/popup/UIPopupRootSetter.h"
#include "game/economy/reward/CurrencyRewardPopup.h"
#include "game/ui/canvas/UICanvas.h"

namespace Content {
namespace {

using namespace Engine;

void Open(const char* popupTemplate) {
    Quorix::Framework::UIPopupBehaviour* popup = Quorix::Framework::UIPopupHelper::Create(popupTemplate);
    // Covers both a popup that wasn't created and one without the reward component; in either case
    // nothing is constructed.
    if (auto* reward = popup ? popup->GetComponent<Game::CurrencyRewardPopup>() : nullptr)
        reward->Construct(RewardPopupDemo::s_amount);
}

void BuildScene(GameObject& root) {
    BoardBuilder::BuildCamera(root.transform());
    BoardBuilder::BuildBackground(root.transform(), BoardPictures::Backgrounds().front().get());
    GameObject* canvas = GameObject::Create<RectTransform>("Canvas", root.transform());
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<Game::UICanvas>();
    // Popups are created from the click handlers with no parent given, so the scene has to provide
    // their root.
    canvas->AddComponent<Quorix::Framework::UIPopupRootSetter>();
    PopupLayout::PressButton(canvas, "BtnCoinReward", "Coin reward", PopupLayout::kYes, {560.f, 150.f},
                             {0.f, 120.f})
        ->onClick()
        .Add([] { Open(RewardPopupTemplates::s_rewardCoin); });
    PopupLayout::PressButton(canvas, "BtnGemReward", "Gem reward", PopupLayout::kYes, {560.f, 150.f},
                             {0.f, -120.f})
        ->onClick()
        .Add([] { Open(RewardPopupTemplates::s_rewardGem); });
    // A separate template placed under the scene root, beside the canvas and not inside it.
    Templates::Instantiate("CurrencyBarCanvas", root.transform());
}

}  // namespace

void RewardPopupDemo::Register() {
    Templates::Register("RewardPopupDemoScene", &BuildScene);
    SceneManager::RegisterScene("RewardPopupDemo",
                                [](Scene&) { Templates::Instantiate("RewardPopupDemoScene"); });
}

}  // namespace Content
