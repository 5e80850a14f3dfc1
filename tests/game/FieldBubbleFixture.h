#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ControlFixture.h"
#include "engine/core/Layers.h"
#include "engine/core/Templates.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/core/ads/AdsRewardLink.h"
#include "game/core/data/DataBattle.h"
#include "game/field/bubble/FieldBubble.h"
#include "game/field/bubble/FieldBubbleItem.h"

// Stands in for the ads layer: records each rewarded-ad request and answers it at once, or holds the
// answer until the test gives it.
class TestRewardedAds {
public:
    static inline std::vector<int> placements;
    static inline bool answer = false;
    static inline bool holdAnswer = false;
    static inline Game::AdsRewardLink::RewardCallback pending;

    static void Reset() {
        placements.clear();
        answer = false;
        holdAnswer = false;
        pending = nullptr;
    }
    static void Show(int placement, Game::AdsRewardLink::RewardCallback onReward) {
        placements.push_back(placement);
        if (holdAnswer)
            pending = std::move(onReward);
        else
            onReward(answer);
    }
    static void Finish(bool isRewarded) {
        Game::AdsRewardLink::RewardCallback done = std::move(pending);
        pending = nullptr;
        if (done) done(isRewarded);
    }
};

// The test board with its touch input, a plain bubble template (a trigger on the bubble layer and
// an empty picture holder) and the test ads bound. The bubble component joins the board on demand,
// so a test first lays out the board and the saved progress it starts from.
class BubbleTest : public ControlTest {
protected:
    static constexpr const char* kBubble = "Test.Bubble";
    static constexpr Engine::Vector2 kScaleRange{0.6f, 1.f};
    static constexpr float kBubbleRadius = 0.7f;

    Game::FieldBubble* bubble = nullptr;

    void SetUp() override {
        ControlTest::SetUp();
        Engine::Templates::Register(kBubble, [](Engine::GameObject& root) {
            auto* holder = Engine::GameObject::Create("Root", root.transform());
            root.AddComponent<Game::FieldBubbleItem>(holder->transform(), kScaleRange);
            auto* glass = Engine::GameObject::Create("Glass", root.transform());
            glass->SetLayer(Engine::LayerMask::NameToLayer("FieldBubble"));
            auto* trigger = glass->AddComponent<Engine::CircleCollider2D>();
            trigger->SetRadius(kBubbleRadius);
            trigger->SetIsTrigger(true);
        });
        TestRewardedAds::Reset();
        Game::AdsRewardLink::Bind(&TestRewardedAds::Show);
        controlField->SetRaycastMask(Engine::LayerMask::GetMask({"FieldBubble"}));
    }

    void TearDown() override {
        Game::AdsRewardLink::Bind(nullptr);
        TestRewardedAds::Reset();
        ControlTest::TearDown();
    }

    // Adds the bubble to the board at a level number (one-based) and lets it start; a few frames,
    // so the physics queries see the bubble where it was placed.
    void StartBubble(int levelNumber, int loseStreak = 0) {
        Game::DataBattle::index().SetValue(levelNumber - 1);
        Game::DataBattle::SetLoseStreak(loseStreak);
        bubble = board->gameObject()->AddComponent<Game::FieldBubble>(kBubble);
        Settle();
    }

    static void Settle() {
        for (int i = 0; i < 3; ++i) Frame();
    }

    // Player slot index under the bubble; -1 without a bubble.
    int BubbleSlot() const {
        if (!bubble->item()) return -1;
        for (int i = 0; i < 15; ++i)
            if (Slot(i) == bubble->slot()) return i;
        return -1;
    }
};
