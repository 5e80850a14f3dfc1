/*
 * Follows one claimable mission through the popup's rows, the gem balance and the badge on the
 * mission button. The fixture registers the popup and row templates, draws the shipped missions
 * and builds the button; the test then reports kills, opens the popup and claims. No frame runs
 * between the claim and the checks after it, so the balance, the badge and the row order have to
 * change within the click handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/UIPopupHelper.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/data/DataMission.h"
#include "game/core/events/currency/EventCurrencyGemSpreadStart.h"
#include "game/meta/mission/Mission.h"
#include "game/meta/mission/MissionButton.h"
#include "game/meta/mission/MissionItem.h"
#include "game/meta/mission/MissionManager.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Game::MissionID;
using Game::MissionType;

// Outlives the fixture, so SetUp zeroes it before subscribing.
int s_gemSpreads = 0;
void CountGemSpread(const Game::EventCurrencyGemSpreadStart&) {
    ++s_gemSpreads;
}

GameObject* Child(GameObject* parent, const std::string& name) {
    return GameObject::Create<RectTransform>(name, parent->transform());
}

// The mission popup and its rows as the game's templates build them, over the shipped missions.
class MissionPopupTest : public GameTest {
protected:
    GameObject* button = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        s_gemSpreads = 0;
        Quorix::Framework::StaticBus<Game::EventCurrencyGemSpreadStart>::Subscribe(&CountGemSpread);
        GameObject::Create<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        // The popup finds its row template by name, so the string given to SetItemTemplate has to
        // match the one registered below.
        Engine::Templates::Register("Test.Mission", [](GameObject& root) {
            GameObject* go = Child(&root, "Mission");
            go->AddComponent<Engine::CanvasGroup>();
            auto* popup = go->AddComponent<Quorix::Framework::UIPopupBehaviour>();
            popup->SetOpenDuration(0.f);
            popup->SetCloseDuration(0.f);
            auto* mission = go->AddComponent<Game::Mission>();
            // The rows end up as children of this transform, where Rows() reads them back in
            // display order.
            mission->SetScrollRect(Child(go, "Content")->transform());
            mission->SetItemTemplate("Test.MissionItem");
        });
        Engine::Templates::Register("Test.MissionItem", [](GameObject& root) {
            GameObject* row = Child(&root, "MissionItem");
            auto* item = row->AddComponent<Game::MissionItem>();
            item->SetTextProgress(Child(row, "TextProgress")->AddComponent<Engine::Text>());
            item->SetGoClaimed(Child(row, "GoClaimed"));
            item->SetButtonOnGoing(Child(row, "ButtonOnGoing")->AddComponent<Engine::Button>());
            item->SetButtonCollect(Child(row, "ButtonCollect")->AddComponent<Engine::Button>());
        });
        Game::MissionManager::Init();
        button = GameObject::Create<RectTransform>("BtnMission");
        // The button is held until its components and its mark are in place, so MissionButton does
        // not start without the GoMark it switches.
        button->Hold();
        button->AddComponent<Engine::Button>();
        button->AddComponent<Game::MissionButton>()->SetGoMark(Child(button, "GoMark"));
        button->Release();
        Frame();
    }
    void TearDown() override {
        Quorix::Framework::StaticBus<Game::EventCurrencyGemSpreadStart>::Unsubscribe(&CountGemSpread);
        GameTest::TearDown();
    }

    // Returns the rows in child order, which is the order shown, and an empty list when no popup
    // is found. It reads the scene anew on each call, because a claim moves rows.
    static std::vector<Game::MissionItem*> Rows() {
        std::vector<Game::MissionItem*> rows;
        auto* mission = Engine::SceneManager::FindObjectOfType<Game::Mission>();
        if (!mission) return rows;
        for (int i = 0; i < mission->scrollRect()->childCount(); ++i)
            rows.push_back(
                mission->scrollRect()->GetChild(i)->gameObject()->GetComponent<Game::MissionItem>());
        return rows;
    }
    bool Badge() const { return button->GetComponent<Game::MissionButton>()->goMark()->activeSelf(); }
};

TEST_F(MissionPopupTest, AClaimableMissionLeadsTheListPaysItsGemsOnceAndTheBadgeFollows) {
    EXPECT_FALSE(Badge());
    // The 60 kills pass the 50 mission but not the 100 one, so one row leads and the other seven
    // stay ongoing.
    Game::MissionManager::UpdateMissionCondition(MissionType::Kill_Enemy, 60);
    EXPECT_TRUE(Badge()) << "the badge shows as soon as a mission is claimable";

    ASSERT_NE(Quorix::Framework::UIPopupHelper::Create("Test.Mission"), nullptr);
    Frame();
    std::vector<Game::MissionItem*> rows = Rows();
    ASSERT_EQ(rows.size(), 8u);
    Game::MissionItem* kills = rows.front();
    ASSERT_EQ(kills->config()->id(), MissionID::Kill_50_Enemies) << "the claimable row rises to the top";
    EXPECT_EQ(kills->textProgress()->text(), "50/50") << "progress beyond the condition is not shown";
    EXPECT_TRUE(kills->buttonCollect()->gameObject()->activeSelf());
    EXPECT_FALSE(kills->buttonOnGoing()->gameObject()->activeSelf());
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_TRUE(rows[i]->buttonOnGoing()->gameObject()->activeSelf()) << i;
        EXPECT_FALSE(rows[i]->buttonCollect()->gameObject()->activeSelf()) << i;
    }

    Game::DataCurrency::gem().SetValue(5.f);
    // Calls the handler itself, so the second press reaches it even though the collect button is
    // hidden by then. The claimed state has to stop it, or the gems would be paid and the fly-in
    // posted twice.
    kills->ButtonCollect_OnClick();
    kills->ButtonCollect_OnClick();  // a second press claims nothing more
    EXPECT_FLOAT_EQ(Game::DataCurrency::gem().value(), 5.f + kills->config()->rewardCount());
    EXPECT_EQ(s_gemSpreads, 1);
    EXPECT_EQ(Game::DataMission::claimableCount().value(), 0);
    EXPECT_FALSE(Badge());
    EXPECT_TRUE(kills->goClaimed()->activeSelf());
    EXPECT_FALSE(kills->buttonCollect()->gameObject()->activeSelf());
    EXPECT_FALSE(kills->buttonOnGoing()->gameObject()->activeSelf());
    // `rows` still has the old order, so the children are read again. The same MissionItem must
    // now be last, which means the row is moved and not rebuilt.
    EXPECT_EQ(Rows().back(), kills) << "the claimed row sinks to the end";
}

}  // namespace
