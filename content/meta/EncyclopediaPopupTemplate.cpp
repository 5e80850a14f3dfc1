/*
 * Builds the object trees of the encyclopedia popup and of a single grid entry, and registers both
 * as named templates. Build lays out the title, tabs, scroll list and close button first, then
 * adds the controller components and hands them pointers into that tree, so the wiring has to
 * follow the construction. The grid starts empty: the popup component receives the parent for the
 * entries and the name of the entry template, not any entry.
 */
#include "content/meta/EncyclopediaPopupTemplate.h"

#include "content/economy/CurrencyArt.h"
#include "content/popup/PopupLayout.h"
#include "content/popup/PopupPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/groups/GridLayoutGroup.h"
#include "game/meta/encyclopedia/EncyclopediaItem.h"
#include "game/meta/encyclopedia/EncyclopediaPopup.h"
#include "game/meta/encyclopedia/EncyclopediaTabButton.h"
#include "game/ui/layout/UILayoutController.h"
#include "game/ui/layout/UIScrollRectOptimize.h"

namespace Content {
namespace {

using namespace Engine;
using namespace PopupLayout;

constexpr Vector2 kPanel{980.f, 1560.f};
constexpr Vector2 kList{900.f, 1180.f};
constexpr Vector2 kCell{280.f, 380.f};
constexpr float kGap = 26.f;
constexpr Vector2 kTab{300.f, 110.f};
constexpr Color kEntryFace{0.26f, 0.30f, 0.44f, 1.f};
constexpr Color kLockedFace{0.14f, 0.15f, 0.21f, 1.f};
constexpr Color kTabNormal{0.30f, 0.34f, 0.48f, 1.f};
// The figures are sized for lists at scale 0.5; the entry's root shows them at a readable size.
constexpr float kFigureRootScale = 3.f;


// Assembles one entry under the given root. The name and stat texts start empty; their pointers go
// to the EncyclopediaItem at the end, together with the parts that differ between locked and
// unlocked units.
void BuildItem(GameObject& root) {
    GameObject* go = GameObject::Create<RectTransform>(EncyclopediaPopupTemplate::s_item, root.transform());
    Place(go, kCell);
    Fill(go, "Face", kEntryFace, kCell);
    GameObject* lock = Fill(go, "ObjLock", kLockedFace, kCell)->gameObject();
    GameObject* characterRoot = GameObject::Create<RectTransform>("CharacterRoot", go->transform());
    // An empty, zero-sized holder: nothing is built into it here, and only its transform is handed
    // to the item. Its scale applies to whatever figure is parented to it.
    Place(characterRoot, {}, {0.f, -10.f});
    characterRoot->transform()->SetLocalScale({kFigureRootScale, kFigureRootScale, 1.f});
    Text* lockMark = Label(lock, "Mark", "?", 120, {kCell.x, 160.f}, {0.f, 40.f});
    lockMark->SetColor({0.40f, 0.43f, 0.55f, 1.f});
    lockMark->SetBold(true);
    Text* name = Label(go, "TxtName", "", 38, {kCell.x - 16.f, 54.f}, {0.f, kCell.y / 2.f - 38.f});
    name->SetBold(true);
    GameObject* stats = GameObject::Create<RectTransform>("ObjStats", go->transform());
    // Offsets are measured from the cell's centre. The strip's centre lies at -190 + 44 = -146, so
    // with a height of 70 it spans -181 to -111 and stays 9 units above the cell's bottom edge.
    Place(stats, {kCell.x, 70.f}, {0.f, -kCell.y / 2.f + 44.f});
    // Each stat gets half of the cell: the columns are 140 wide and centred at -70 and 70, with
    // the caption above its value. The captions are fixed, so the item gets only the two value
    // texts.
    Label(stats, "CaptionAttack", "ATK", 24, {kCell.x / 2.f, 30.f}, {-kCell.x / 4.f, 18.f});
    Label(stats, "CaptionHP", "HP", 24, {kCell.x / 2.f, 30.f}, {kCell.x / 4.f, 18.f});
    Text* attack = Label(stats, "TxtAttack", "", 34, {kCell.x / 2.f, 40.f}, {-kCell.x / 4.f, -14.f});
    attack->SetColor(kStat);
    Text* hp = Label(stats, "TxtHP", "", 34, {kCell.x / 2.f, 40.f}, {kCell.x / 4.f, -14.f});
    hp->SetColor(kStat);

    auto* item = go->AddComponent<Game::EncyclopediaItem>();
    item->SetTxtName(name);
    item->SetTxtStats(attack, hp);
    item->SetCharacterRoot(characterRoot->transform());
    item->SetObjLock(lock);
    item->SetObjStats(stats);
}

// Makes one tab button at the given horizontal offset. Its centre is at 780 - 230 = 550, so it
// ends at 495, 15 units above the list's top edge at 480; changing kPanel, kTab or kList shifts
// that gap.
void BuildTab(GameObject* panel, const char* name, const char* caption, Game::CharacterType type, float x) {
    GameObject* go = GameObject::Create<RectTransform>(name, panel->transform());
    Place(go, kTab, {x, kPanel.y / 2.f - 230.f});
    // The clear image gives the button an area to press without adding a look of its own; the
    // visible face comes from ObjNormal or ObjFocused.
    go->AddComponent<Image>()->SetColor(Color::clear());
    go->AddComponent<Button>();
    GameObject* normal = Fill(go, "ObjNormal", kTabNormal, kTab)->gameObject();
    GameObject* focused = Fill(go, "ObjFocused", kPanelEdge, kTab)->gameObject();
    Text* text = Label(go, "Label", caption, 48, kTab, {});
    text->SetBold(true);
    auto* tab = go->AddComponent<Game::EncyclopediaTabButton>();
    tab->SetCharacterType(type);
    tab->SetDecorations(normal, focused);
    // The two faces start as exact opposites, with the melee tab focused, so a tab never begins
    // with both or neither shown.
    normal->SetActive(type != Game::CharacterType::Melee);
    focused->SetActive(type == Game::CharacterType::Melee);
}

// The scrolling grid; its content grows with the entries of the shown tab.
RectTransform* BuildList(GameObject* panel, ScrollRect*& scroll) {
    GameObject* view = GameObject::Create<RectTransform>("ScrollView", panel->transform());
    Place(view, kList, {0.f, -110.f});
    view->AddComponent<Image>()->SetColor({0.f, 0.f, 0.f, 0.18f});
    // Handed back through the reference parameter, while the content rect is the return value,
    // because Build has to give both to the controllers.
    scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    GameObject* content = GameObject::Create<RectTransform>("ItemRoot", view->transform());
    auto* rect = RectTransform::From(content->transform());
    // Anchored along the view's top edge with the pivot at the top: the zero size delta means the
    // full width of the view, and added height extends downwards, keeping the first row in place.
    rect->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    rect->SetPivot({0.5f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    rect->SetAnchoredPosition({0.f, 0.f});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->SetCellSize(kCell);
    grid->SetSpacing({kGap, kGap});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetPadding(RectOffset{10, 10, 20, 20});
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    // Takes the content's height from the grid. Seven entries make three rows: 40 of padding + 3 *
    // 380 + 2 * 26 = 1232, more than the view's 1180, so the list scrolls; six entries need only
    // 826 and fit.
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(rect);
    scroll->SetViewport(RectTransform::From(view->transform()));
    return rect;
}

void Build(GameObject& root) {
    GameObject* panel = PopupPanel::Scaled(root, EncyclopediaPopupTemplate::s_name, kPanel);

    Text* title = Label(panel, "Title", "ENCYCLOPEDIA", 80, {860.f, 110.f}, {0.f, kPanel.y / 2.f - 90.f});
    title->SetBold(true);
    title->SetColor(kPanelEdge);
    BuildTab(panel, "TabMelee", "MELEE", Game::CharacterType::Melee, -170.f);
    BuildTab(panel, "TabRanged", "RANGED", Game::CharacterType::Ranged, 170.f);
    // Filled in by BuildList, so it is valid only after that call.
    ScrollRect* scroll = nullptr;
    RectTransform* itemRoot = BuildList(panel, scroll);
    CloseButton(panel, kPanel);

    auto* layout = panel->AddComponent<Game::UILayoutController>();
    layout->GetComponents();
    auto* optimize = panel->AddComponent<Game::UIScrollRectOptimize>();
    optimize->SetScrollRect(scroll);
    optimize->SetTargetParent(itemRoot);
    auto* encyclopedia = panel->AddComponent<Game::EncyclopediaPopup>();
    encyclopedia->SetItemRoot(itemRoot);
    encyclopedia->SetScrollRect(scroll);
    // Passed by name, so it has to stay the name that Register binds to BuildItem.
    encyclopedia->SetItemTemplate(EncyclopediaPopupTemplate::s_item);
}

}  // namespace

void EncyclopediaPopupTemplate::Register() {
    Templates::Register(s_name, &Build);
    Templates::Register(s_item, &BuildItem);
}

}  // namespace Content
