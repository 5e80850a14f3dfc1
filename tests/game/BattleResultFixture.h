/*
 * Shared scene for the battle result tests: a canvas, a log of announced coin flights and a
 * registered popup template. Open creates a popup from that template through UIPopupHelper,
 * constructs it with outcome and reward, and runs one frame. The tests then drive it with Press
 * and AdsReward and read the payout from the log. The accessors go through the popup opened last,
 * so Open has to come first, and again after a test destroys the popup.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "engine/app/Application.h"
#include "engine/app/ListenerList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/UIPopupHelper.h"
#include "framework/popup/widget/UIButtonBase.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/events/currency/EventCurrencyCoinSpreadStart.h"
#include "game/economy/result/BattleResultPopup.h"
#include "game/economy/result/BattleResultSpin.h"
#include "game/economy/result/BattleResultSpinWheel.h"
#include "game/economy/result/UITitle.h"

namespace GameTests {

// Remembers the coin fly-ins asked for, with where they start.
class CoinSpreadLog final : public Engine::Component {
public:
    // Amount and start position, in the order announced. Entry i belongs to entry i of balances,
    // as OnStart appends to both.
    std::vector<std::pair<float, Engine::Vector3>> spreads;
    std::vector<float> balances;  // the saved coins when each flight was announced

protected:
    // Subscribing here and unsubscribing in OnDestroy keeps the static bus from calling a log that
    // is gone when the next test posts.
    void Awake() override {
        Quorix::Framework::StaticBus<Game::EventCurrencyCoinSpreadStart>::Subscribe(this, &CoinSpreadLog::OnStart);
    }
    void OnDestroy() override {
        Quorix::Framework::StaticBus<Game::EventCurrencyCoinSpreadStart>::Unsubscribe(this, &CoinSpreadLog::OnStart);
    }

private:
    // The balance is read inside the handler, at the moment of the post. That lets a test prove
    // the coins were saved before the flight was announced.
    void OnStart(const Game::EventCurrencyCoinSpreadStart& e) {
        spreads.emplace_back(e.amount(), e.startPosition());
        balances.push_back(Game::DataCurrency::coin().value());
    }
};

// Stands in for the service layer's rewarded-ad button: the test raises its reward event.
class TestAdsButton final : public Quorix::Framework::UIButtonBase {
public:
    Engine::ListenerList<bool> eventReward;
};

// A result popup on a canvas, built as the shipped template is but with the rewarded-ad button's
// reward event in the test's hands: an 8-segment wheel whose top prize is x5, turning once in 2 s.
class BattleResultTest : public GameTest {
public:
    static constexpr const char* kPopup = "Test.BattleResultPopup";
    static constexpr float kFrame = 1.f / 60.f;
    // At 60 frames a second this moves the needle 360 / 2 / 60 = 3 degrees a frame, so a 45 degree
    // segment lasts 15 frames.
    static constexpr float kTurn = 2.f;
    // Entry i is the prize of segment i, centred i x 45 degrees round the wheel. The number of
    // entries sets the number of segments.
    inline static const std::vector<float> kMultiples{5.f, 2.f, 3.f, 2.f, 4.f, 2.f, 3.f, 1.5f};

protected:
    CoinSpreadLog* log = nullptr;
    // The popup opened last. It dangles once a test destroys that popup, until the next Open.
    Game::BattleResultPopup* popup = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        Engine::Application::SetHeadless(true);  // silent audio that still keeps time
        // A fixed seed makes the needle's random start angle the same on each run.
        Engine::Random::InitState(7);
        Engine::GameObject::Create<Engine::RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        log = Engine::GameObject::Create("CoinSpreadLog")->AddComponent<CoinSpreadLog>();
        Engine::Templates::Register(kPopup, [this](Engine::GameObject& root) { Build(root); });
    }

    void Build(Engine::GameObject& root) {
        using Engine::GameObject;
        using Engine::RectTransform;
        auto* go = GameObject::Create<RectTransform>("BattleResultPopup", root.transform());
        go->AddComponent<Engine::CanvasGroup>();
        auto* behaviour = go->AddComponent<Quorix::Framework::UIPopupBehaviour>();
        // With no opening or closing time, the frames a test counts belong to the title and the
        // wheel.
        behaviour->SetOpenDuration(0.f);
        behaviour->SetCloseDuration(0.f);
        auto* result = go->AddComponent<Game::BattleResultPopup>();

        auto* titleGo = GameObject::Create<RectTransform>("Title", go->transform());
        auto* title = titleGo->AddComponent<Game::UITitle>();
        auto* text = GameObject::Create<RectTransform>("TxtMain", titleGo->transform())->AddComponent<Engine::Text>();
        // The title grows from this scale to 1 while the entry clip plays; the title test computes
        // its expected value from 0.3.
        text->transform()->SetLocalScale({0.3f, 0.3f, 1.f});
        title->SetTxtMain(text);
        GameObject::Create<RectTransform>("Figure", titleGo->transform())->AddComponent<Engine::SkeletonGraphic>();
        // The first name is the entry clip, played once; the second is the clip looped after it.
        title->SetAnimWin({"spawn", "win"});
        title->SetAnimLose({"spawn", "idle"});
        title->SetAnimNormal({"spawn", "dance"});

        auto* wheel = go->AddComponent<Game::BattleResultSpinWheel>();
        auto* labels = GameObject::Create<RectTransform>("SplitMultipleRoot", go->transform());
        // Child order is segment order: label i shows multiple i. The texts stay empty here
        // because the wheel fills them in.
        for (std::size_t i = 0; i < kMultiples.size(); ++i)
            GameObject::Create<RectTransform>("Split" + std::to_string(i), labels->transform())
                ->AddComponent<Engine::Text>();
        wheel->SetSplitMultipleRoot(labels->transform());
        wheel->SetPointer(GameObject::Create<RectTransform>("Pointer", go->transform())->transform());
        wheel->SetHighlight(GameObject::Create<RectTransform>("Highlight", go->transform())->transform());
        wheel->SetSpinDuration(kTurn);
        wheel->SetSplitMultiple(kMultiples);

        auto* spin = go->AddComponent<Game::BattleResultSpin>();
        // The two buttons stand apart so that a flight's start position tells which of them paid.
        spin->SetBtnClaim(Button(go, "BtnClaim", {-200.f, -300.f}));
        Engine::Button* ads = Button(go, "BtnClaimAds", {200.f, -300.f});
        auto* adsButton = ads->gameObject()->AddComponent<TestAdsButton>();
        // The spin gets the address of a list owned by the button component, so AdsReward can
        // raise the very event the spin listens to.
        spin->SetBtnClaimAds(adsButton, &adsButton->eventReward);
        result->SetTitle(title);
        result->SetSpin(spin);
    }

    static Engine::Button* Button(Engine::GameObject* parent, const std::string& name, Engine::Vector2 at) {
        auto* go = Engine::GameObject::Create<Engine::RectTransform>(name, parent->transform());
        Engine::RectTransform::From(go->transform())->SetAnchoredPosition(at);
        auto* button = go->AddComponent<Engine::Button>();
        Engine::GameObject::Create<Engine::RectTransform>("Label", go->transform())->AddComponent<Engine::Text>();
        return button;
    }

    // Opens the popup as the battle flow does and lets it run its first frame.
    Game::BattleResultPopup* Open(bool isWin, float coin) {
        popup = Quorix::Framework::UIPopupHelper::Create(kPopup)->GetComponent<Game::BattleResultPopup>();
        // The outcome and reward have to be set before the first frame, which already shows them.
        popup->Construct(isWin, coin);
        Frame(kFrame);
        return popup;
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(kFrame);
    }

    // The outcome of the rewarded ad the ad button asked for.
    void AdsReward(bool isRewarded) const {
        // The cast holds because Build puts a TestAdsButton in this slot; another UIButtonBase
        // there would make it undefined behaviour.
        static_cast<TestAdsButton*>(spin()->btnClaimAds())->eventReward.Invoke(isRewarded);
    }
    Game::BattleResultSpin* spin() const { return popup->spin(); }
    Game::BattleResultSpinWheel* wheel() const { return spin()->wheel(); }
    Engine::Button* claim() const { return spin()->btnClaim(); }
    Engine::Button* claimAds() const { return spin()->btnClaimAds()->button(); }
    // A press as the input delivers it: the button's click listeners in order.
    static void Press(Engine::Button* button) {
        // A disabled button swallows the press. Tests that want to get past this check invoke
        // onClick themselves.
        if (button->IsInteractable()) button->onClick().Invoke();
    }
    std::vector<float> paid() const {
        std::vector<float> amounts;
        for (const auto& [amount, from] : log->spreads) amounts.push_back(amount);
        return amounts;
    }
};

}  // namespace GameTests
