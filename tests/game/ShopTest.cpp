/*
 * Buys units and boosters through the shop's rows and checks prices, refusals, coin and gem
 * balances, and what reaches the board. The fixture builds the shop popup and its rows from code
 * templates, records toasts and spawn events in static lists, and opens the shop on demand. A
 * purchase goes from a row's button to the currency, then as a spawn event to the board, which
 * places the unit by the next frame. Rows refresh on coin and capacity changes, so the tests set
 * those values first and look at the buttons afterwards. The booster row is built on its own,
 * without the popup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FieldFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/events/StaticBus.h"
#include "framework/popup/UIPopupBehaviour.h"
#include "framework/popup/UIPopupHelper.h"
#include "game/core/data/DataBooster.h"
#include "game/core/data/DataCharacter.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/events/field/EventFieldCapacity.h"
#include "game/core/events/field/EventFieldSpawn.h"
#include "game/field/character/CharacterPriceManager.h"
#include "game/meta/shop/Shop.h"
#include "game/meta/shop/ShopBoosterItem.h"
#include "game/meta/shop/ShopCharacterItem.h"
#include "game/ui/notification/UINotificationLink.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Game::CharacterType;
using Quorix::Framework::StaticBus;

// The controller of a popup created from the template; nullptr when it cannot be made.
template <class T>
T* Open(const char* templateName) {
    Quorix::Framework::UIPopupBehaviour* popup = Quorix::Framework::UIPopupHelper::Create(templateName);
    return popup ? popup->GetComponent<T>() : nullptr;
}

std::vector<std::string> s_toasts;
void RecordToast(const std::string& message) {
    s_toasts.push_back(message);
}

// Counts the spawns the shop asks the board for.
std::vector<std::string> s_spawns;
// Writes a spawn as kind, level and slot: "m0@-1" is a melee unit of level 0 with slot index -1.
// Tests compare whole strings, so the format and the expectations must change together.
void RecordSpawn(const Game::EventFieldSpawn& e) {
    s_spawns.push_back(std::string(e.data().type() == CharacterType::Melee ? "m" : "r") +
                       std::to_string(e.data().level()) + "@" + std::to_string(e.slotIndex()));
}

// The test ladders and board, and a shop template with three unit rows: ranged 0, melee 0, ranged 1.
class ShopTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // The lists are static and would otherwise still hold entries from the previous test.
        s_toasts.clear();
        s_spawns.clear();
        Game::UINotificationLink::Bind(&RecordToast);
        StaticBus<Game::EventFieldSpawn>::Subscribe(&RecordSpawn);
        GameObject::Create<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        Engine::Templates::Register("Test.Shop", [](GameObject& root) {
            GameObject* go = GameObject::Create<RectTransform>("Shop", root.transform());
            go->AddComponent<Engine::CanvasGroup>();
            auto* popup = go->AddComponent<Quorix::Framework::UIPopupBehaviour>();
            // With zero durations the popup needs no animation time, and one frame after opening
            // is enough for the tests.
            popup->SetOpenDuration(0.f);
            popup->SetCloseDuration(0.f);
            auto* shop = go->AddComponent<Game::Shop>();
            shop->SetScrollCharacter(List(go, "ScrollCharacter"));
            shop->SetScrollBooster(List(go, "ScrollBooster"));
            shop->SetCharacterItem("Test.ShopRow");
            // Rows appear in the order of this list, and the tests index them by it: rows[1] is
            // the melee unit and rows[2] the ranged unit of level 1, which starts locked. The
            // zeros are not the selling prices, which the first test derives from the ranged
            // price.
            shop->SetCharacterPrices({{Game::CharacterData(CharacterType::Ranged, 0), 0},
                                      {Game::CharacterData(CharacterType::Melee, 0), 0},
                                      {Game::CharacterData(CharacterType::Ranged, 1), 0}});
        });
        Engine::Templates::Register("Test.ShopRow", [](GameObject& root) {
            GameObject* row = GameObject::Create<RectTransform>("ShopCharacterItem", root.transform());
            auto* item = row->AddComponent<Game::ShopCharacterItem>();
            GameObject* buy = GameObject::Create<RectTransform>("ButtonPurchase", row->transform());
            item->SetButtonPurchase(buy->AddComponent<Engine::Button>());
            item->SetTextCurrency(
                GameObject::Create<RectTransform>("Price", row->transform())->AddComponent<Engine::Text>());
            // The two markers tell different reasons apart: GoCantPurchase shows for a locked
            // unit, GoFullSlot for a full board. Short coins show neither on an unlocked row and
            // just disable the button.
            item->SetGoCantPurchase(GameObject::Create<RectTransform>("GoCantPurchase", row->transform()));
            item->SetGoFullSlot(GameObject::Create<RectTransform>("GoFullSlot", row->transform()));
        });
    }
    void TearDown() override {
        // The bus and the toast link are static, so the recorders must be detached here or they
        // would go on receiving events in later tests.
        StaticBus<Game::EventFieldSpawn>::Unsubscribe(&RecordSpawn);
        Game::UINotificationLink::Bind(nullptr);
        FieldTest::TearDown();
    }

    // Builds a scroll list with the Content child under which the shop creates its rows.
    static Engine::ScrollRect* List(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create<RectTransform>(name, parent->transform());
        auto* scroll = go->AddComponent<Engine::ScrollRect>();
        scroll->SetContent(
            RectTransform::From(GameObject::Create<RectTransform>("Content", go->transform())->transform()));
        return scroll;
    }

    // Opens the shop, lets one frame pass and returns the rows in child order, which is the order
    // of the price list.
    std::vector<Game::ShopCharacterItem*> OpenShop() {
        auto* shop = Open<Game::Shop>("Test.Shop");
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns one.
        EXPECT_NE(shop, nullptr);
        Frame();
        std::vector<Game::ShopCharacterItem*> rows;
        Engine::Transform* content = shop->scrollCharacter()->content()->transform();
        for (int i = 0; i < content->childCount(); ++i)
            rows.push_back(content->GetChild(i)->gameObject()->GetComponent<Game::ShopCharacterItem>());
        return rows;
    }
    static bool Interactable(const Game::ShopCharacterItem* row) {
        return row->buttonPurchase()->interactable();
    }
};

TEST_F(ShopTest, RowPricesRiseByTheRatioFromTheRangedPriceWhateverTheKind) {
    BuildBoard();
    Frame();
    s_spawns.clear();  // the board's own restore
    // The ranged price is the base for the whole list. Each further row multiplies by 1.5, so the
    // third costs 1.5 * 1.5 = 2.25 times the base, and the melee row in between follows the same
    // ladder rather than a melee price.
    const float ranged = Game::CharacterPriceManager::GetPrice(CharacterType::Ranged);
    std::vector<Game::ShopCharacterItem*> rows = OpenShop();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FLOAT_EQ(rows[0]->price(), ranged);
    EXPECT_FLOAT_EQ(rows[1]->price(), ranged * 1.5f);
    EXPECT_FLOAT_EQ(rows[2]->price(), ranged * 2.25f);
}

// Each row can be bought only while coins cover it, the unit is unlocked and the board has room.
TEST_F(ShopTest, ARowRefusesWhileCoinsAreShortTheUnitIsLockedOrTheBoardIsFull) {
    BuildBoard();
    Frame();
    s_spawns.clear();  // the board's own restore
    std::vector<Game::ShopCharacterItem*> rows = OpenShop();
    ASSERT_EQ(rows.size(), 3u);
    Game::ShopCharacterItem* first = rows[0];
    Game::ShopCharacterItem* locked = rows[2];
    // Combines a coin balance with the board's state and says whether the first row may sell.
    // Holding exactly the price is enough, and one coin less is not. The locked row must refuse in
    // all of them.
    struct Case {
        const char* name;
        float coins;
        bool full;
        bool firstBuys;
    } cases[] = {
        {"no coins", 0.f, false, false},
        {"exactly the price", first->price(), false, true},
        {"a coin short", first->price() - 1.f, false, false},
        {"plenty, board full", 1e6f, true, false},
        {"plenty, a slot freed", 1e6f, false, true},
    };
    for (const Case& c : cases) {
        Game::DataCurrency::coin().SetValue(c.coins);
        // Posts the event directly instead of filling the board, so the rows react to the reported
        // state alone.
        StaticBus<Game::EventFieldCapacity>::Post(Game::EventFieldCapacity(c.full));
        EXPECT_EQ(Interactable(first), c.firstBuys) << c.name;
        EXPECT_FALSE(first->goCantPurchase()->activeSelf()) << c.name;
        EXPECT_EQ(first->goFullSlot()->activeSelf(), c.full) << c.name << ": the full board says why";
        EXPECT_FALSE(Interactable(locked)) << c.name << ": a locked unit never sells";
        EXPECT_TRUE(locked->goCantPurchase()->activeSelf()) << c.name;
    }
    Game::DataCharacter::SetUnlockState(CharacterType::Ranged, 1, true);
    Game::DataCurrency::coin().SetValue(0.f);  // any coin change refreshes the rows
    // The balance already stood at 1e6 after the last case, so the drop to 0 makes this a real
    // change that refreshes the rows.
    Game::DataCurrency::coin().SetValue(1e6f);
    EXPECT_TRUE(Interactable(locked)) << "unlocked since";
}

TEST_F(ShopTest, BuyingTakesThePriceAndPutsTheUnitOnTheBoard) {
    BuildBoard();
    Frame();
    s_spawns.clear();  // the board's own restore
    std::vector<Game::ShopCharacterItem*> rows = OpenShop();
    ASSERT_EQ(rows.size(), 3u);
    const float price = rows[1]->price();
    const int empty = board->GetPlayerEmptyCount();
    // Five coins more than the price, so the remainder shows that exactly the price was taken.
    Game::DataCurrency::coin().SetValue(price + 5.f);
    rows[1]->buttonPurchase()->onClick().Invoke();
    EXPECT_FLOAT_EQ(Game::DataCurrency::coin().value(), 5.f);
    // Slot index -1 names no slot and leaves the choice to the board.
    EXPECT_EQ(s_spawns, (std::vector<std::string>{"m0@-1"}));
    EXPECT_EQ(s_toasts, (std::vector<std::string>{"Purchase Success"}));
    // The board needs a frame before the unit counts as placed.
    Frame();
    EXPECT_EQ(board->GetPlayerEmptyCount(), empty - 1) << "the bought unit stands on the board";

    // Calls the handler directly, past the disabled button. The handler must check the coins
    // itself: with 5 left it takes nothing, spawns nothing and explains why.
    rows[1]->ButtonPurchase_OnClick();  // a press the button would refuse
    EXPECT_FLOAT_EQ(Game::DataCurrency::coin().value(), 5.f);
    EXPECT_EQ(s_toasts.back(), "Currency is not available now!");
    EXPECT_EQ(s_spawns.size(), 1u);
}

// The capacity event only tells of changes; a shop opened on a full board refuses from the start
// instead of taking coins for a unit the board cannot place.
TEST_F(ShopTest, AShopOpenedOnAFullBoardRefusesAtOnce) {
    BuildBoard();
    Frame();
    s_spawns.clear();  // the board's own restore
    // Fills slots 0 to 14 and leaves alone those that the restore has already occupied. The
    // assertion below confirms that this makes the board full.
    for (int i = 0; i < 15; ++i)
        if (!Slot(i)->character()) Put(i, CharacterType::Melee, 0);
    ASSERT_TRUE(board->IsPlayerFull());
    // With plenty of coins, the full board is the one reason left to refuse.
    Game::DataCurrency::coin().SetValue(1e6f);
    std::vector<Game::ShopCharacterItem*> rows = OpenShop();
    ASSERT_FALSE(rows.empty());
    EXPECT_FALSE(Interactable(rows[0]));
    // The handler must refuse too, before any coins are taken or a spawn is posted.
    rows[0]->ButtonPurchase_OnClick();
    EXPECT_FLOAT_EQ(Game::DataCurrency::coin().value(), 1e6f);
    EXPECT_TRUE(s_spawns.empty());
    EXPECT_EQ(s_toasts, (std::vector<std::string>{"The board is full!"}));
}

TEST_F(ShopTest, ABoosterCostsItsGemsAndCountsUpTheStock) {
    GameObject* row = GameObject::Create<RectTransform>("ShopBoosterItem");
    // Hold keeps the row back while its type, price, button and label are set. Straight after
    // Release the label already shows the stock, without a frame in between.
    row->Hold();
    auto* item = row->AddComponent<Game::ShopBoosterItem>();
    item->SetType(Game::BoosterType::Ice);
    item->SetPrice(150.f);
    item->SetButtonPurchase(row->AddComponent<Engine::Button>());
    item->SetTextOwned(
        GameObject::Create<RectTransform>("TextOwned", row->transform())->AddComponent<Engine::Text>());
    Game::DataBooster::ice().SetValue(2);
    row->Release();
    EXPECT_EQ(item->textOwned()->text(), "owned: 2");

    // One gem short of 150: the stock and the gems must stay as they were, and the refusal has its
    // own text, different from the one for coins.
    Game::DataCurrency::gem().SetValue(149.f);
    item->buttonPurchase()->onClick().Invoke();
    EXPECT_EQ(Game::DataBooster::ice().value(), 2);
    EXPECT_FLOAT_EQ(Game::DataCurrency::gem().value(), 149.f);
    EXPECT_EQ(s_toasts, (std::vector<std::string>{"宝石暂时不可用!"}));

    // Exactly the price is enough and leaves 0. The label follows the new stock at once.
    Game::DataCurrency::gem().SetValue(150.f);
    item->buttonPurchase()->onClick().Invoke();
    EXPECT_EQ(Game::DataBooster::ice().value(), 3);
    EXPECT_FLOAT_EQ(Game::DataCurrency::gem().value(), 0.f);
    EXPECT_EQ(item->textOwned()->text(), "owned: 3");
    EXPECT_EQ(s_toasts.back(), "Purchase Success");
}

}  // namespace
