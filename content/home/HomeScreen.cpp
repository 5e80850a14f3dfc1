/*
 * Assembles the home screen on a game scene that already holds a "Canvas" and a "FieldManager".
 * Register makes the templates known by name; Build then finds the two objects, prepares the
 * canvas for popups and hands the board down through BuildPanel to the spawn panel and the
 * tutorial. The helpers create objects, attach components and connect them through setters, while
 * the behaviour itself lives in the Game components. Order matters inside BuildPanel, because the
 * tutorial looks up buttons that earlier steps have created.
 */
#include "content/home/HomeScreen.h"

#include <string>
#include <utility>

#include "content/economy/CurrencyTemplates.h"
#include "content/field/BoardLayout.h"
#include "content/home/HomeDump.h"
#include "content/home/HomeMetaButtons.h"
#include "content/home/NewCharacterPopupTemplate.h"
#include "content/home/SettingsPopupTemplate.h"
#include "content/meta/HomeMetaColumn.h"
#include "content/popup/BannerStrip.h"
#include "content/popup/PopupLayout.h"
#include "content/tutorial/TutorialTemplates.h"
#include "content/units/UnitCatalogue.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/audio/AudioConfig.h"
#include "framework/popup/UIPopupRootSetter.h"
#include "game/economy/purchase/UIButtonCurrencyPurchase.h"
#include "game/field/board/FieldManager.h"
#include "game/field/hint/FieldMergeHint.h"
#include "game/meta/home/Home.h"
#include "game/meta/home/HomeNewCharacter.h"
#include "game/meta/home/HomeSpawn.h"
#include "game/meta/idle/IdleCharacterPool.h"
#include "game/meta/idle/IdleManager.h"
#include "game/meta/tutorial/Tutorial.h"
#include "game/meta/tutorial/TutorialFocusItem.h"
#include "game/meta/tutorial/TutorialLevel1.h"
#include "game/meta/tutorial/TutorialLevel2.h"
#include "game/ui/audio/GameBGM.h"
#include "game/ui/audio/UIButtonSfx.h"
#include "game/ui/canvas/UICanvas.h"
#include "game/ui/canvas/UITemplate.h"
#include "game/ui/group/UIGroup.h"
#include "game/ui/label/UITextLevel.h"
#include "services/ads/game/UIButtonAdsReward.h"

namespace Content {
namespace {

using namespace Engine;

constexpr Color kBuy{0.98f, 0.76f, 0.22f, 1.f};
constexpr Color kBattle{0.91f, 0.30f, 0.26f, 1.f};
constexpr Vector2 kButton{420.f, 150.f};
// Height of a bottom button's middle: half its height (75) is added to the banner clearance, so
// that its lower edge rests on the clearance line and not its centre.
constexpr float kBottom = BannerStrip::s_clearance + kButton.y / 2.f;
// The level sits in the top-right corner, beside the counters' strip.
constexpr Vector2 kLevelSize{280.f, 96.f};
// Measured from the top-right corner, hence negative on both axes: 44 in from the right and 44
// down.
constexpr Vector2 kLevelCorner{-44.f, -44.f};
// The reward bubble drifts over the path between the two grids.
constexpr float kRewardDropY = BoardLayout::StartCanvasOffset(BoardLayout::RoadY());
constexpr float kMusicVolume = 0.6f;
// The wanderers' edges in the world: above the view, beside it, and the path between the grids.
constexpr const char* kWanderer = "IdleCharacter";
// Handed to the pool together with the wanderer template as its number of copies.
constexpr int kWandererCopies = 20;
constexpr float kWanderTop = 10.2f;
constexpr float kWanderBottom = -1.7f;
constexpr float kWanderSide = 6.2f;

// A button face anchored to the bottom of the screen, with the press sound.
GameObject* BottomButton(Transform* parent, const std::string& name, Color color, float x) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    auto* rt = RectTransform::From(go->transform());
    // Both anchors are the same point, the middle of the bottom edge, so the size delta is the
    // button's full size and x counts from the centre line. At a width of 420, buttons at -250 and
    // 250 span -460 to -40 and 40 to 460, which leaves 80 between them.
    rt->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    rt->SetSizeDelta(kButton);
    rt->SetAnchoredPosition({x, kBottom});
    auto* face = go->AddComponent<Image>();
    face->SetShape(Image::Shape::RoundedRect, 44.f);
    face->SetColor(color);
    go->AddComponent<Button>();
    go->AddComponent<Game::UIButtonSfx>();
    return go;
}

// Adds a caption 20 narrower than the button, in the dark-on-colour button style. The label is
// returned so that callers can recolour it, as the battle and ad buttons do with white. The offset
// lets two captions share one face.
Text* Caption(GameObject* button, const std::string& text, Vector2 offset = {}, int size = 52) {
    Text* label = PopupLayout::Label(button, "Label", text, size, {kButton.x - 20.f, 70.f}, offset);
    label->SetColor(PopupLayout::kButtonText);
    label->SetBold(true);
    return label;
}

// A rewarded-ad offer; `grant` is its caption of how many units it places, kept by HomeSpawn.
Quorix::Sdk::UIButtonAdsReward* AdsButton(Transform* parent, const std::string& name, int units,
                                          Quorix::Sdk::AdsRewardPlacement placement, Text*& grant) {
    // Every ad offer takes x = -250, the same spot as the buy button, so the offers and the
    // purchase lie exactly on top of one another.
    GameObject* go = BottomButton(parent, name, PopupLayout::kAds, -250.f);
    Caption(go, "WATCH AD", {0.f, 28.f}, 44)->SetColor(Color::white());
    // The second caption goes out through the reference parameter, since the return value is
    // already used for the ad button. Its first text comes from HomeSpawn::GrantLabel, so the
    // wording has a single source.
    grant = Caption(go, Game::HomeSpawn::GrantLabel(units), {0.f, -30.f}, 40);
    grant->SetColor(Color::white());
    auto* button = go->AddComponent<Quorix::Sdk::UIButtonAdsReward>();
    button->SetPlacement(placement);
    return button;
}

// Builds the three ways to get units (buying, an ad, an extra ad) under one stretched root and
// connects them to HomeSpawn. The buttons are made first because HomeSpawn's setters take pointers
// to them.
Game::HomeSpawn* BuildSpawn(Transform* panel, Game::FieldManager* field) {
    GameObject* go = GameObject::Create<RectTransform>("HomeSpawn", panel);
    RectTransform::From(go->transform())->Stretch();
    GameObject* ranged = BottomButton(go->transform(), "BtnRanged", kBuy, -250.f);
    Caption(ranged, "BUY ARCHER", {0.f, 30.f}, 42);
    GameObject* coin = GameObject::Create<RectTransform>("Coin", ranged->transform());
    PopupLayout::Place(coin, {50.f, 50.f}, {-70.f, -30.f});
    auto* coinFace = coin->AddComponent<Image>();
    coinFace->SetShape(Image::Shape::Circle);
    coinFace->SetColor({0.75f, 0.5f, 0.05f, 1.f});
    // The coin is decoration on top of the button; without this it could catch the presses meant
    // for the face below.
    coinFace->SetRaycastTarget(false);
    // Created empty: the amount is written through the purchase component, which receives this
    // label just below.
    Text* price = PopupLayout::Label(ranged, "TxtAmount", "", 50, {220.f, 64.f}, {40.f, -30.f});
    price->SetColor(PopupLayout::kButtonText);
    price->SetBold(true);
    auto* purchase = ranged->AddComponent<Game::UIButtonCurrencyPurchase>();
    purchase->SetTxtAmount(price);

    // Filled in by AdsButton through its last parameter and passed on to HomeSpawn further down.
    Text* adsGrant = nullptr;
    Text* adsExtraGrant = nullptr;
    auto* ads = AdsButton(go->transform(), "BtnRangedAds", Game::HomeSpawn::s_adsCount,
                          Quorix::Sdk::AdsRewardPlacement::Home_Spawn_Button, adsGrant);
    auto* adsExtra = AdsButton(go->transform(), "BtnRangedAdsExtra", Game::HomeSpawn::s_adsExtraCount,
                               Quorix::Sdk::AdsRewardPlacement::Home_Spawn_Extra_Button, adsExtraGrant);

    auto* spawn = go->AddComponent<Game::HomeSpawn>();
    // The root is the object HomeSpawn itself sits on, the parent of all three buttons.
    spawn->SetObjRoot(go);
    spawn->SetBtnRanged(purchase);
    // The second argument points at the event inside the ad component. The button is a child of
    // HomeSpawn's own object, so whoever takes a button out must also deal with this pointer.
    spawn->SetBtnRangedAds(ads, &ads->eventReward);
    spawn->SetBtnRangedAdsExtra(adsExtra, &adsExtra->eventReward);
    spawn->SetTxtRangedAds(adsGrant, adsExtraGrant);
    spawn->SetField(field);
    return spawn;
}

void BuildLevel(Transform* panel) {
    GameObject* level = GameObject::Create<RectTransform>("TxtLevel", panel);
    auto* rect = RectTransform::From(level->transform());
    // Anchor and pivot are both the top-right corner, so the text box grows left and down from
    // there: 280 wide, it covers the stretch from 324 to 44 off the right edge.
    rect->SetAnchors({1.f, 1.f}, {1.f, 1.f});
    rect->SetPivot({1.f, 1.f});
    rect->SetSizeDelta(kLevelSize);
    rect->SetAnchoredPosition(kLevelCorner);
    Text* text = level->AddComponent<Text>();
    text->SetFontSize(60);
    text->SetWrapping(false);
    text->SetBestFit(true, 36, 60);  // "Level 100" still fits the corner
    text->SetBold(true);
    text->SetColor(Color::white());
    text->SetOutline({0.05f, 0.06f, 0.1f, 1.f}, 4.f);
    text->SetAlignment(TextAnchor::MiddleRight);
    text->SetRaycastTarget(false);
    level->AddComponent<Game::UITextLevel>();
}

// The reward bubble removes itself below the level it is offered from.
void BuildRewardDrop(Transform* panel) {
    // The template may yield no object; the home screen is then built without the bubble.
    if (GameObject* drop = Game::UITemplate::Instantiate("RewardDrop", panel))
        RectTransform::From(drop->transform())->SetAnchoredPosition({0.f, kRewardDropY});
}

// The rect of the control at `path` under the panel; nullptr (the hint is then dropped) without one.
RectTransform* HintTarget(Transform* panel, const char* path) {
    // The path is made of object names, so renaming a button or moving it to another parent
    // silently loses its hint.
    Transform* found = panel->Find(path);
    return found ? RectTransform::From(found) : nullptr;
}

// The level tutorials and the home hints over the mission button, the gift box and the shop button.
void BuildTutorial(GameObject* home, Transform* panel, Button* battle, Game::HomeSpawn* spawn,
                   Game::FieldManager* field) {
    GameObject* go = GameObject::Create("Tutorial", home->transform());
    GameObject* level1 = GameObject::Create("TutorialLv1", go->transform());
    GameObject* level2 = GameObject::Create("TutorialLv2", go->transform());
    // The two levels are different classes; the casts to their common base give the braced list
    // one element type, so a single loop can connect both.
    for (Game::TutorialLevel* level : {static_cast<Game::TutorialLevel*>(level1->AddComponent<Game::TutorialLevel1>()),
                                       static_cast<Game::TutorialLevel*>(level2->AddComponent<Game::TutorialLevel2>())}) {
        level->SetBtnBattle(battle);
        level->SetHomeSpawn(spawn);
        level->SetField(field);
    }
    auto* tutorial = go->AddComponent<Game::Tutorial>();
    // Tutorial receives the level objects and not their components, so each level can be handled
    // as a whole object.
    tutorial->SetTutorialLevels(level1, level2);
    tutorial->SetTemplates(TutorialTemplates::s_cover, TutorialTemplates::s_tap, TutorialTemplates::s_swipe,
                           TutorialTemplates::s_focus);
    auto* hints = go->AddComponent<Game::TutorialFocusItem>();
    hints->SetTutorial(tutorial);
    // "BtnMission" and "BtnShop" are the names given in HomeMetaButtons::Build and have to change
    // together with it. The order of the arguments is mission, gift box, shop.
    hints->SetTargets(HintTarget(panel, "BtnMission"), HintTarget(panel, "MetaButtons/SlotGiftBox/BtnOpen"),
                      HintTarget(panel, "BtnShop"));
}

// Builds the home object and, below it, the panel with the visible controls. Home,
// HomeNewCharacter and the tutorial hang on the outer object or beside the panel, so they are not
// part of the group the panel carries.
void BuildPanel(GameObject& root, Transform* canvas, Game::FieldManager* field) {
    GameObject* go = GameObject::Create<RectTransform>("Home", canvas);
    // Held until Home and HomeNewCharacter have their references: the setters below run before
    // Release.
    go->Hold();
    RectTransform::From(go->transform())->Stretch();
    GameObject* panel = GameObject::Create<RectTransform>("HomePanel", go->transform());
    RectTransform::From(panel->transform())->Stretch();
    panel->AddComponent<CanvasGroup>();
    auto* group = panel->AddComponent<Game::UIGroup>();

    BuildLevel(panel->transform());
    SettingsPopupTemplate::BuildGear(panel->transform());
    Game::HomeSpawn* spawn = BuildSpawn(panel->transform(), field);
    GameObject* battle = BottomButton(panel->transform(), "BtnBattle", kBattle, 250.f);
    Caption(battle, "BATTLE", {}, 64)->SetColor(Color::white());
    HomeMetaButtons::Build(panel->transform());

    auto* home = go->AddComponent<Game::Home>();
    // Home gets the panel's group and the battle button; both must exist by now, which is why this
    // block follows the builders above.
    home->SetUIGroup(group);
    home->SetBtnBattle(battle->GetComponent<Button>());
    go->AddComponent<Game::HomeNewCharacter>()->SetNewCharacterPopup(NewCharacterPopupTemplate::s_name);
    go->Release();
    BuildRewardDrop(panel->transform());
    HomeMetaColumn::Build(root, panel->transform());
    // Comes after the buttons and the meta column, because BuildTutorial resolves its hint targets
    // by path as soon as it runs. Moved up, it would find no targets and drop the hints.
    BuildTutorial(go, panel->transform(), battle->GetComponent<Button>(), spawn, field);

    root.AddComponent<HomeDump>();
}

// Enemies wander over the enemy half for the archers to shoot at: they enter above the view or at
// its sides and turn at the path between the grids, never walking onto the player's units.
void BuildWanderers(GameObject& root) {
    using Points = Game::IdleManager::Points;
    // Four lists of points, one for each edge of the area. Top and bottom share the x values -4 to
    // 4 in steps of 2; the sides use y from 0 to 8 at x = -6.2 and 6.2. The lowest side point (0)
    // stays above the bottom line (-1.7), so nobody enters from the side below the turning line.
    Points top, bottom, left, right;
    for (float x : {-4.f, -2.f, 0.f, 2.f, 4.f}) {
        top.push_back({x, kWanderTop, 0.f});
        bottom.push_back({x, kWanderBottom, 0.f});
    }
    for (float y : {0.f, 2.f, 4.f, 6.f, 8.f}) {
        left.push_back({-kWanderSide, y, 0.f});
        right.push_back({kWanderSide, y, 0.f});
    }
    GameObject* go = GameObject::Create("IdleManager", root.transform());
    go->Hold();
    // The setter takes the lists in the order top, bottom, left, right. They share one type, so a
    // swapped pair would still compile. After the moves the local lists must not be used again.
    go->AddComponent<Game::IdleManager>()->SetPoints(std::move(top), std::move(bottom), std::move(left),
                                                     std::move(right));
    go->Release();
    GameObject* pool = GameObject::Create("IdleCharacterPool", root.transform());
    pool->Hold();
    // The pool refers to the wanderer by the name that HomeScreen::Register has registered.
    pool->AddComponent<Game::IdleCharacterPool>()->SetTemplate(kWanderer, kWandererCopies);
    pool->Release();
}

void BuildMusic(GameObject& root) {
    Quorix::Framework::AudioConfig music;
    music.SetClip(AudioLibrary::Load("music_home"));
    music.SetType(Quorix::Framework::AudioType::Music);
    music.SetVolumeScale(kMusicVolume);
    GameObject* go = GameObject::Create("GameBGM", root.transform());
    go->Hold();
    go->AddComponent<Game::GameBGM>()->SetBgmHome(std::move(music));
    go->Release();
}

}  // namespace

// Run this before Build, which hands out template names such as kWanderer and instantiates others
// directly.
void HomeScreen::Register() {
    RegisterCurrencyTemplates();
    NewCharacterPopupTemplate::Register();
    HomeMetaButtons::Register();
    HomeMetaColumn::Register();
    SettingsPopupTemplate::Register();
    TutorialTemplates::Register();
    UnitCatalogue::RegisterWanderer(kWanderer);
}

void HomeScreen::Build(GameObject& root) {
    Transform* canvas = root.transform()->Find("Canvas");
    Transform* field = root.transform()->Find("FieldManager");
    // Both objects are checked before anything is added, so a scene lacking one of them is left as
    // it was, with an error in the log.
    if (!canvas || !field) {
        Log::Error("HomeScreen: the game scene has no canvas or board");
        return;
    }
    // Popups open on the scene canvas, under the counters' canvas, which stays undimmed above them.
    canvas->gameObject()->AddComponent<Game::UICanvas>();
    canvas->gameObject()->AddComponent<Quorix::Framework::UIPopupRootSetter>();
    field->gameObject()->AddComponent<Game::FieldMergeHint>();
    // The board component is fetched once here and passed down, so the spawn panel and both
    // tutorial levels work on the same field.
    BuildPanel(root, canvas, field->gameObject()->GetComponent<Game::FieldManager>());
    Game::UITemplate::Instantiate("CurrencyBarCanvas", root.transform());
    BuildWanderers(root);
    BuildMusic(root);
}

}  // namespace Content
