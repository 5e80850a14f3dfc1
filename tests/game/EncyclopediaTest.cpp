/*
 * Tests the encyclopedia popup, its tabs and entries, and the two helpers it relies on for layout
 * and scrolling. SetUp registers templates for an entry and for the popup; Open creates the popup
 * from them and lets a few frames pass, after which the tests read the entries' active flags and
 * texts. Unlock state comes from DataCharacter and has to be set before Open. The last two tests
 * skip the popup: one calls the visibility rule with plain corner arrays, the other drives a
 * layout controller on a small hierarchy.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "FieldFixture.h"
#include "MetaFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/groups/VerticalLayoutGroup.h"
#include "framework/popup/UIPopupHelper.h"
#include "game/core/data/DataCharacter.h"
#include "game/meta/encyclopedia/EncyclopediaItem.h"
#include "game/meta/encyclopedia/EncyclopediaPopup.h"
#include "game/meta/encyclopedia/EncyclopediaTabButton.h"
#include "game/ui/layout/UILayoutController.h"
#include "game/ui/layout/UIScrollRectOptimize.h"

namespace GameTests {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Game::CharacterType;

// The sizes put an entry across the viewport's edge. At the top, 0 to 700 is in view: the third
// entry spans 600 to 900 and shows in part, the fourth starts at 900 and doesn't. Changing either
// number changes the expected flags in the scrolling tests.
constexpr float kEntryHeight = 300.f;
constexpr float kViewHeight = 700.f;

// The test ladders (four units a kind), a canvas, and an encyclopedia built as the game's: a
// scroll list whose content stacks entries 300 units tall in a 700-unit viewport, the two tabs, and
// the layout controller and scroll optimiser on the popup object.
class EncyclopediaTest : public FieldTest {
protected:
    static constexpr const char* kPopup = "Test.Encyclopedia";
    static constexpr const char* kItem = "Test.EncyclopediaItem";

    void SetUp() override {
        FieldTest::SetUp();
        BuildRegistry();
        GameObject::Create<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        Engine::Templates::Register(kItem, [](GameObject& root) {
            GameObject* go = Child(&root, "EncyclopediaItem");
            RectTransform::From(go->transform())->SetSizeDelta({600.f, kEntryHeight});
            auto* item = go->AddComponent<Game::EncyclopediaItem>();
            item->SetTxtName(Child(go, "TxtName")->AddComponent<Engine::Text>());
            GameObject* stats = Child(go, "ObjStats");
            item->SetTxtStats(Child(stats, "TxtAttack")->AddComponent<Engine::Text>(),
                              Child(stats, "TxtHP")->AddComponent<Engine::Text>());
            item->SetObjStats(stats);
            item->SetObjLock(Child(go, "ObjLock"));
            item->SetCharacterRoot(Child(go, "CharacterRoot")->transform());
        });
        Engine::Templates::Register(kPopup, [](GameObject& root) {
            GameObject* go = InstantPopup(root, "EncyclopediaPopup");
            RectTransform::From(go->transform())->SetSizeDelta({700.f, 1000.f});
            for (CharacterType type : {CharacterType::Melee, CharacterType::Ranged}) {
                GameObject* tab = Child(go, type == CharacterType::Melee ? "TabMelee" : "TabRanged");
                tab->AddComponent<Engine::Button>();
                auto* button = tab->AddComponent<Game::EncyclopediaTabButton>();
                button->SetCharacterType(type);
                button->SetDecorations(Child(tab, "ObjNormal"), Child(tab, "ObjFocused"));
            }
            GameObject* view = Child(go, "ScrollView");
            RectTransform::From(view->transform())->SetSizeDelta({600.f, kViewHeight});
            view->AddComponent<Engine::Image>();
            auto* scroll = view->AddComponent<Engine::ScrollRect>();
            GameObject* content = Child(view, "ItemRoot");
            auto* rect = RectTransform::From(content->transform());
            // Stretched across the top edge with the pivot at the top, the content grows downwards
            // as entries are added, and a normalized position of 1 means the first entry.
            rect->SetAnchors({0.f, 1.f}, {1.f, 1.f});
            rect->SetPivot({0.5f, 1.f});
            // With stretched anchors a zero delta means as wide as the viewport; the height is
            // left to the fitter below.
            rect->SetSizeDelta({});
            auto* stack = content->AddComponent<Engine::VerticalLayoutGroup>();
            // The group places entries but must not resize them, or they would lose the 300 units
            // set in the item template.
            stack->SetChildControlHeight(false);
            stack->SetChildForceExpandHeight(false);
            content->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
                Engine::ContentSizeFitter::FitMode::PreferredSize);
            scroll->SetContent(rect);
            // The view serves as its own viewport, so its 700 units are what entries are measured
            // against.
            scroll->SetViewport(RectTransform::From(view->transform()));
            scroll->SetHorizontal(false);
            // Called after the stack and its fitter are in place, so that they are there to be
            // collected.
            go->AddComponent<Game::UILayoutController>()->GetComponents();
            auto* optimize = go->AddComponent<Game::UIScrollRectOptimize>();
            optimize->SetScrollRect(scroll);
            optimize->SetTargetParent(rect);
            auto* popup = go->AddComponent<Game::EncyclopediaPopup>();
            popup->SetItemRoot(rect);
            popup->SetScrollRect(scroll);
            popup->SetItemTemplate(kItem);
        });
    }

    // The frames let the popup start and its list settle before visibility is read. Tests check
    // the result for null before using it.
    static Game::EncyclopediaPopup* Open() {
        Quorix::Framework::UIPopupHelper::Create(kPopup);
        for (int i = 0; i < 3; ++i) Frame();
        return Engine::SceneManager::FindObjectOfType<Game::EncyclopediaPopup>();
    }

    // The tab must exist under that name, as the lookup result is used unchecked; a renamed child
    // in the template crashes here instead of failing an expectation.
    static Game::EncyclopediaTabButton* Tab(Game::EncyclopediaPopup& popup, const char* name) {
        return popup.transform()->Find(name)->gameObject()->GetComponent<Game::EncyclopediaTabButton>();
    }

    static GameObject* Find(Game::EncyclopediaItem& item, const char* path) {
        return item.transform()->Find(path)->gameObject();
    }
};

TEST_F(EncyclopediaTest, UnlockedUnitsShowNameAndStatsAndLockedOnesAreSilhouettesNamedQuestionMarks) {
    // Melee levels 0 to 2 unlocked; of the ranged only level 0, as on every save.
    for (int level = 1; level <= 2; ++level) Game::DataCharacter::SetUnlockState(CharacterType::Melee, level, true);
    Game::EncyclopediaPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->items().size(), 8u) << "every melee and ranged rung, bosses never";
    for (const auto& entry : popup->items()) {
        Game::EncyclopediaItem& item = *entry.get();
        SCOPED_TRACE(item.id());
        // An id is one letter followed by the level, so "m2" gives 2. The expected state is read
        // from the save for that level, and the entry has to agree with it.
        const bool unlocked = Game::DataCharacter::GetUnlockState(item.characterType(), std::stoi(item.id().substr(1)));
        EXPECT_EQ(item.unlocked(), unlocked);
        // Compares two truths: the name equals the placeholder exactly when the entry is locked,
        // so a locked unit showing its real name fails too.
        EXPECT_EQ(item.txtName()->text() == Game::EncyclopediaItem::s_lockedName, !unlocked);
        EXPECT_EQ(Find(item, "ObjStats")->activeSelf(), unlocked);
        EXPECT_EQ(Find(item, "ObjLock")->activeSelf(), !unlocked);
        // The text is filled in for locked entries as well; what hides it is the inactive ObjStats
        // parent.
        EXPECT_FALSE(Find(item, "ObjStats/TxtAttack")->GetComponent<Engine::Text>()->text().empty());
    }
    // A fixed list guards against the loop above agreeing with itself, for instance if all entries
    // and the save both came out locked.
    std::vector<std::string> melee;
    for (const auto& entry : popup->items())
        if (entry->unlocked() && entry->characterType() == CharacterType::Melee) melee.push_back(entry->id());
    EXPECT_EQ(melee, (std::vector<std::string>{"m0", "m1", "m2"}));
}

TEST_F(EncyclopediaTest, ATabShowsOnlyItsKindFocusesItselfAndScrollsToTheTop) {
    Game::EncyclopediaPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->tab(), CharacterType::Melee) << "the melee tab is the first shown";
    EXPECT_TRUE(Tab(*popup, "TabMelee")->focused());
    EXPECT_FALSE(Tab(*popup, "TabRanged")->focused());

    auto* scroll = popup->transform()->Find("ScrollView")->gameObject()->GetComponent<Engine::ScrollRect>();
    // Moved to the bottom first; otherwise the position would be 1 already and the check after the
    // tab change would prove nothing.
    scroll->SetVerticalNormalizedPosition(0.f);
    Frame();
    // Runs the button's click listeners directly, without pointer input.
    Tab(*popup, "TabRanged")->button()->onClick().Invoke();
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(popup->tab(), CharacterType::Ranged);
    EXPECT_TRUE(Tab(*popup, "TabRanged")->focused());
    EXPECT_FALSE(Tab(*popup, "TabMelee")->focused());
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
    for (const auto& entry : popup->items()) {
        SCOPED_TRACE(entry->id());
        // Just melee is checked here, since an inactive ranged entry may simply be scrolled out of
        // view.
        if (entry->characterType() == CharacterType::Melee) {
            EXPECT_FALSE(entry->gameObject()->activeSelf());
        }
    }
    // Four 300-unit entries in a 700-unit viewport: the first three show, the fourth is off.
    std::vector<bool> ranged;
    for (const auto& entry : popup->items())
        if (entry->characterType() == CharacterType::Ranged) ranged.push_back(entry->gameObject()->activeSelf());
    EXPECT_EQ(ranged, (std::vector<bool>{true, true, true, false}));
}

TEST_F(EncyclopediaTest, ScrollingShowsTheEntriesThatComeIntoViewAndHidesTheOnesThatLeave) {
    Game::EncyclopediaPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    auto* scroll = popup->transform()->Find("ScrollView")->gameObject()->GetComponent<Engine::ScrollRect>();
    // Reads the flags afresh on each call, in ladder order, so one lambda serves before and after
    // the scroll.
    auto shown = [&] {
        std::vector<bool> out;
        for (const auto& entry : popup->items())
            if (entry->characterType() == CharacterType::Melee) out.push_back(entry->gameObject()->activeSelf());
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false}));
    scroll->SetVerticalNormalizedPosition(0.f);  // the bottom: content 1200 tall, 500 scrolled
    Frame();
    // The view now covers 500 to 1200. The first entry ends at 300 and goes off, the second still
    // reaches from 300 to 600 and stays, and the fourth, from 900, comes on.
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true}));
}

TEST_F(EncyclopediaTest, AnEntryIsVisibleWhileItOverlapsTheInsideOfTheViewport) {
    using Corners = std::array<Vector2, 4>;
    // Canvas space: y down. Corners lower-left, upper-left, upper-right, lower-right.
    const Corners viewport{Vector2{0.f, 100.f}, Vector2{0.f, 0.f}, Vector2{100.f, 0.f}, Vector2{100.f, 100.f}};
    // Takes left, top, right and bottom and returns the corners in the viewport's order. With y
    // pointing down, the lower corners carry the larger y.
    auto box = [](float l, float t, float r, float b) {
        return Corners{Vector2{l, b}, Vector2{l, t}, Vector2{r, t}, Vector2{r, b}};
    };
    struct Case {
        const char* name;
        Corners corners;
        bool visible;
    };
    // The last two rows rule out a simple test for a corner inside the viewport. The box as wide
    // as the viewport has its corners on the left and right borders, and the larger one has all
    // four outside, yet both cover visible area. Touching at x = 100 shares a line but no area, so
    // it counts as hidden.
    const Case cases[] = {
        {"inside", box(10, 10, 90, 90), true},
        {"one corner in", box(90, 90, 150, 150), true},
        {"touching the edge only", box(100, 10, 150, 90), false},
        {"below", box(10, 120, 90, 200), false},
        {"as wide as the viewport", box(0, 40, 100, 60), true},
        {"larger than the viewport", box(-50, -50, 150, 150), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Game::UIScrollRectOptimize::IsVisible(c.corners, viewport), c.visible);
    }
}

TEST_F(EncyclopediaTest, TheLayoutControllerSwitchesEveryLayoutComponentAndLaterAfterTheFrame) {
    GameObject* go = GameObject::Create<RectTransform>("List");
    GameObject* content = Child(go, "Content");
    auto* group = content->AddComponent<Engine::VerticalLayoutGroup>();
    auto* fitter = content->AddComponent<Engine::ContentSizeFitter>();
    // Placed a level below the group and fitter, to show that the controller reaches deeper
    // descendants and not just direct children.
    auto* element = Child(content, "Entry")->AddComponent<Engine::LayoutElement>();
    auto* controller = go->AddComponent<Game::UILayoutController>();
    controller->GetComponents();

    controller->SetEnabled(false);
    EXPECT_FALSE(group->enabled());
    EXPECT_FALSE(fitter->enabled());
    EXPECT_FALSE(element->enabled());

    // Captured by reference, so it has to outlive the frame in which the callback runs.
    bool completed = false;
    controller->SetEnabledAfterOneFrame(true, [&] { completed = true; });
    // SetEnabled above acts at once, while this variant must leave the components off until the
    // frame has run.
    EXPECT_FALSE(group->enabled()) << "nothing before the end of the frame";
    Frame();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(group->enabled());
    EXPECT_TRUE(fitter->enabled());
    EXPECT_TRUE(element->enabled());
}

}  // namespace
}  // namespace GameTests
