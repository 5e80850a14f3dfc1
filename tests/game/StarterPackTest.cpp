/*
 * Plays the starter pack offer from the popup to the granted goods. The fixture writes a pack
 * configuration, registers popup templates and counts spawn events; a test opens the popup and
 * then reports the ad's outcome through the button's listener list. A successful report marks the
 * pack as taken, spawns its units, adds the coins, unlocks the character and opens a popup listing
 * what was received. The taken flag is saved, so it also decides after a restart whether the home
 * button shows. With too little room on the board the ad button is hidden instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FieldFixture.h"
#include "engine/app/ListenerList.h"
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
#include "framework/popup/widget/UIButtonBase.h"
#include "game/core/data/DataCharacter.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/data/DataShop.h"
#include "game/core/events/field/EventFieldSpawn.h"
#include "game/economy/receive/Receive.h"
#include "game/economy/receive/ReceiveItem.h"
#include "game/economy/starter/StarterPackPopup.h"
#include "game/economy/starter/UIButtonStarterPack.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Game::CharacterType;
using Quorix::Framework::StaticBus;

// Counts spawn events from any source, including the board's own restore, so tests set it back to
// zero before the part they measure.
int s_spawns = 0;
void CountSpawn(const Game::EventFieldSpawn&) {
    ++s_spawns;
}

// An ad button whose outcome the test decides: invoking eventReward with true reports a watched
// ad, and false a failed one.
class TestAdsButton final : public Quorix::Framework::UIButtonBase {
public:
    Engine::ListenerList<bool> eventReward;
};

GameObject* Child(GameObject* parent, const std::string& name) {
    return GameObject::Create<RectTransform>(name, parent->transform());
}

// Creates the object of a popup under the template root. The zero durations remove the wait for
// opening and closing.
GameObject* PopupObject(GameObject& root, const std::string& name) {
    GameObject* go = Child(&root, name);
    go->AddComponent<Engine::CanvasGroup>();
    auto* popup = go->AddComponent<Quorix::Framework::UIPopupBehaviour>();
    popup->SetOpenDuration(0.f);
    popup->SetCloseDuration(0.f);
    return go;
}

// The test ladders and board, a pack of two ranged units of level 2, one melee unit and 1500 coins,
// and popup templates as the game's are built.
class StarterPackTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        s_spawns = 0;
        StaticBus<Game::EventFieldSpawn>::Subscribe(&CountSpawn);
        // The file must be in place before the pack's configuration is first read. Entries of type
        // 1 are units, with "r2" for ranged level 2 and "m0" for melee level 0, and the entry of
        // type 0 is coins. The quantities give 2 + 1 = 3 units and 1500 coins.
        WriteText(
            dataDir() / "assets" / "SingletonAssets" / "Game.StarterPackConfig.json",
            R"({"_items": [{"type": 1, "character": "r2", "quantity": 2}, {"type": 1, "character": "m0", "quantity": 1},
                                 {"type": 0, "quantity": 1500}]})");
        Engine::Resources::SetAssetsRoot(dataDir() / "assets");
        GameObject::Create<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        Engine::Templates::Register("Test.Pack", [](GameObject& root) {
            GameObject* go = PopupObject(root, "StarterPackPopup");
            auto* pack = go->AddComponent<Game::StarterPackPopup>();
            GameObject* ads = Child(go, "ButtonAdsReward");
            ads->AddComponent<Engine::Button>();
            auto* button = ads->AddComponent<TestAdsButton>();
            // The pack gets the address of a list that lives inside the button component, so the
            // pointer is valid only as long as that button exists.
            pack->SetButtonAdsReward(button, &button->eventReward);
            pack->SetItemRoot(Child(go, "ItemRoot")->transform());
            pack->SetItemTemplate("Test.PackRow");
            pack->SetPopupReceive("Test.Receive");
            pack->SetGoNoRoom(Child(go, "GoNoRoom"));
        });
        Engine::Templates::Register("Test.PackRow", [](GameObject& root) {
            Child(&root, "StarterPackItem")->AddComponent<Game::StarterPackItem>();
        });
        Engine::Templates::Register("Test.Receive", [](GameObject& root) {
            GameObject* go = PopupObject(root, "Receive");
            auto* receive = go->AddComponent<Game::Receive>();
            receive->SetRootGrid(Child(go, "Grid")->transform());
            // Currency and character rows use the same template, which lets ReceivedRows read
            // every row the same way.
            receive->SetItemCurrency("Test.ReceiveRow");
            receive->SetItemCharacter("Test.ReceiveRow");
        });
        Engine::Templates::Register("Test.ReceiveRow", [](GameObject& root) {
            GameObject* row = Child(&root, "ReceiveItem");
            row->AddComponent<Game::ReceiveItem>()->SetText(Child(row, "Text")->AddComponent<Engine::Text>());
        });
    }
    void TearDown() override {
        // The bus is static, so the counter has to be detached or it would keep receiving events
        // in later tests.
        StaticBus<Game::EventFieldSpawn>::Unsubscribe(&CountSpawn);
        FieldTest::TearDown();
    }

    // Reports the ad's result as the button would. The search must find a button, so this works
    // only while the popup offers one. A failed assertion leaves just this helper, and the calling
    // test goes on.
    static void Reward(bool isRewarded) {
        auto* button = Engine::SceneManager::FindObjectOfType<TestAdsButton>();
        ASSERT_NE(button, nullptr);
        button->eventReward.Invoke(isRewarded);
    }
    // Returns the label of each row in grid order, or an empty list when no receive popup is open.
    static std::vector<std::string> ReceivedRows() {
        std::vector<std::string> rows;
        auto* receive = Engine::SceneManager::FindObjectOfType<Game::Receive>();
        if (!receive) return rows;
        for (int i = 0; i < receive->rootGrid()->childCount(); ++i)
            rows.push_back(receive->rootGrid()
                               ->GetChild(i)
                               ->gameObject()
                               ->GetComponent<Game::ReceiveItem>()
                               ->text()
                               ->text());
        return rows;
    }
};

TEST_F(StarterPackTest, ThePackIsGrantedOnceForAnAdAndStaysTakenAcrossRestarts) {
    BuildBoard();
    Frame();
    Game::DataCurrency::coin().SetValue(100.f);
    const int empty = board->GetPlayerEmptyCount();
    s_spawns = 0;  // the board's own restore
    ASSERT_NE(Quorix::Framework::UIPopupHelper::Create("Test.Pack"), nullptr);
    Frame();
    // Counts single units, not entries: 2 ranged and 1 melee make 3, and the coins are left out.
    EXPECT_EQ(Game::StarterPackPopup::unitCount(), 3);

    // A failed ad must leave the offer open, since the next report still grants the pack.
    Reward(false);
    EXPECT_FALSE(Game::DataShop::packStarter().value()) << "a failed ad grants nothing";
    EXPECT_EQ(s_spawns, 0);

    Reward(true);
    Reward(true);  // a second report grants nothing more
    EXPECT_TRUE(Game::DataShop::packStarter().value());
    EXPECT_EQ(s_spawns, 3) << "one spawn per unit of each quantity";
    // 100 + 1500 = 1600. If the second report had granted the pack again, the balance would be
    // 3100.
    EXPECT_FLOAT_EQ(Game::DataCurrency::coin().value(), 1600.f);
    EXPECT_TRUE(Game::DataCharacter::GetUnlockState(CharacterType::Ranged, 2));
    // One row per entry in configuration order, each showing its quantity, so the two ranged units
    // share the row "x2".
    EXPECT_EQ(ReceivedRows(), (std::vector<std::string>{"x2", "x1", "x1500"}));
    // The spawn events are posted at once, but the board is given a frame before its free slots
    // are counted.
    Frame();
    EXPECT_EQ(board->GetPlayerEmptyCount(), empty - 3) << "the pack's units stand on the board";

    Restart();
    // The button is created after the restart, so it can know that the pack is taken only from the
    // saved data.
    GameObject* go = GameObject::Create<RectTransform>("BtnStarterPack");
    go->AddComponent<Engine::Button>();
    go->AddComponent<Game::UIButtonStarterPack>();
    Frame();
    EXPECT_FALSE(go->activeSelf()) << "taken for good: the home button stays hidden";
}

TEST_F(StarterPackTest, TheOfferWaitsWhileTheBoardHasNoRoomForThePacksUnits) {
    // The flag is saved data, and a pack already taken would make the final check meaningless. The
    // repeated assertions show which step of the preparation set it.
    ASSERT_FALSE(Game::DataShop::packStarter().value()) << "fresh0";
    BuildBoard();
    Frame();
    ASSERT_FALSE(Game::DataShop::packStarter().value()) << "fresh1";
    // Occupies the first 13 of the 15 player slots, so 2 stay free while the pack needs 3.
    for (int i = 0; i < 13; ++i)
        if (!Slot(i)->character()) Put(i, CharacterType::Melee, 0);
    ASSERT_EQ(board->GetPlayerEmptyCount(), 2);
    ASSERT_FALSE(Game::DataShop::packStarter().value()) << "fresh2";
    ASSERT_NE(Quorix::Framework::UIPopupHelper::Create("Test.Pack"), nullptr);
    Frame();
    // The search does not return a hidden button, so finding none means that the ad cannot be
    // started.
    EXPECT_FALSE(Engine::SceneManager::FindObjectOfType<TestAdsButton>()) << "the ad button hides";
    EXPECT_TRUE(GameObject::Find("GoNoRoom")->activeSelf());
    EXPECT_FALSE(Game::DataShop::packStarter().value());
}

}  // namespace
