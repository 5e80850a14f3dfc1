#include <gtest/gtest.h>

#include <string>

#include "FieldFixture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "game/core/data/DataBattle.h"
#include "game/core/data/DataCurrency.h"
#include "game/core/data/DataMaster.h"
#include "game/economy/purchase/UIButtonCurrencyPurchase.h"
#include "game/meta/home/HomeSpawn.h"

namespace {

using Game::CharacterType;

// The spawn panel over a real board: an ad grant goes to the board's free slots through the spawn
// requests the board answers.
class HomeSpawnGrantTest : public FieldTest {
protected:
    Game::HomeSpawn* spawn = nullptr;
    Engine::Text* adsLabel = nullptr;
    Engine::Text* adsExtraLabel = nullptr;

    // A saved later level with `occupied` melee units from slot 0 on, and the panel beside it.
    void Build(int occupied, float coins = 0.f) {
        Game::DataCurrency::coin().SetValue(coins);
        Game::DataBattle::index().SetValue(3);
        Game::DataMaster::tutorialSkip().SetValue(true);
        BuildBoard();
        Frame();
        for (int i = 0; i < occupied; ++i) Put(i, CharacterType::Melee, 0);
        board->SpawnerPlayer_EventChanged();

        auto* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        auto* root = Engine::GameObject::Create<Engine::RectTransform>("HomeSpawn", canvas->transform());
        root->Hold();
        auto* ranged = Engine::GameObject::Create<Engine::RectTransform>("BtnRanged", root->transform());
        ranged->AddComponent<Engine::Button>();
        adsLabel = Engine::GameObject::Create<Engine::RectTransform>("Ads", root->transform())
                       ->AddComponent<Engine::Text>();
        adsExtraLabel = Engine::GameObject::Create<Engine::RectTransform>("AdsExtra", root->transform())
                            ->AddComponent<Engine::Text>();
        spawn = root->AddComponent<Game::HomeSpawn>();
        spawn->SetObjRoot(root);
        spawn->SetBtnRanged(ranged->AddComponent<Game::UIButtonCurrencyPurchase>());
        spawn->SetField(board);
        spawn->SetTxtRangedAds(adsLabel, adsExtraLabel);
        root->Release();
        Frame();
    }

    int Units() const { return 15 - board->GetPlayerEmptyCount(); }
};

// One free slot and the four-unit extra ad used to place one unit and lose three: the buttons say
// how many units they place, and exactly those are placed.
TEST_F(HomeSpawnGrantTest, AnAdPlacesWhatItsButtonSaysAndNoMoreThanTheBoardHolds) {
    struct Case {
        bool extra;
        int occupied;
        const char* label;
        int placed;
        const char* labelAfter;
    } cases[] = {
        {false, 0, "+2 ARCHERS", 2, "+2 ARCHERS"},
        {false, 14, "+1 ARCHER", 1, "+0 ARCHERS"},
        {true, 0, "+4 ARCHERS", 4, "+4 ARCHERS"},
        {true, 10, "+4 ARCHERS", 4, "+1 ARCHER"},
        {true, 12, "+3 ARCHERS", 3, "+0 ARCHERS"},
        {true, 14, "+1 ARCHER", 1, "+0 ARCHERS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.extra ? "extra" : "plain") << " ad, " << c.occupied << " occupied");
        TearDown();
        SetUp();
        Build(c.occupied);
        Engine::Text* label = c.extra ? adsExtraLabel : adsLabel;
        EXPECT_EQ(label->text(), c.label);

        if (c.extra)
            spawn->BtnRangedAdsExtra_EventReward(true);
        else
            spawn->BtnRangedAds_EventReward(true);

        EXPECT_EQ(Units(), c.occupied + c.placed);
        EXPECT_EQ(label->text(), c.labelAfter) << "follows the board";
    }
}

// The purchase button spent its price first and the panel found out afterwards that it could place
// nothing (stopped by the tutorial, or a full board): the coins were lost. Nothing is spent now
// unless a unit is placed.
TEST_F(HomeSpawnGrantTest, APurchaseIsPaidOnlyWhenItPlacesAUnit) {
    enum class Seller { Panel, TutorialWithoutCheck, TutorialSaysNo };
    struct Case {
        const char* name;
        Seller seller;
        int occupied;
        int placed;
    } cases[] = {
        {"panel, free slots", Seller::Panel, 0, 1},
        {"panel, last free slot", Seller::Panel, 14, 1},
        {"panel, full board", Seller::Panel, 15, 0},
        {"tutorial without a check", Seller::TutorialWithoutCheck, 0, 0},
        {"tutorial not selling", Seller::TutorialSaysNo, 0, 0},
    };
    constexpr float kCoins = 10000.f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Build(c.occupied, kCoins);
        if (c.seller == Seller::TutorialWithoutCheck) spawn->SetupForTutorial();
        if (c.seller == Seller::TutorialSaysNo) spawn->SetupForTutorial([] { return false; });
        Game::UIButtonCurrencyPurchase* ranged = spawn->btnRanged();
        const float price = ranged->amount();
        ASSERT_GT(price, 0.f);

        ranged->button()->onClick().Invoke();

        EXPECT_EQ(Units(), c.occupied + c.placed);
        EXPECT_FLOAT_EQ(Game::DataCurrency::coin().value(), kCoins - float(c.placed) * price);
    }
}

}  // namespace
