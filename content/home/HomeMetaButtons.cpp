/*
 * Builds the home screen's round shop, starter pack and mission buttons and registers the popup
 * templates behind them. Build makes each button through RoundButton, which stacks the picture,
 * the press behaviour and an opener holding the popup's name; the shop and mission buttons then
 * get one more component of their own. Buttons and popups are tied together by name alone, so
 * Register belongs before the first press.
 */
#include "content/home/HomeMetaButtons.h"

#include <string>

#include "content/economy/StarterPackTemplate.h"
#include "content/field/BoardLayout.h"
#include "content/meta/MissionTemplate.h"
#include "content/meta/ShopTemplate.h"
#include "content/popup/PopupLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/popup/widget/UIButtonOpenPopup.h"
#include "framework/popup/widget/UIGraphicScale.h"
#include "game/economy/starter/UIButtonStarterPack.h"
#include "game/meta/mission/MissionButton.h"
#include "game/meta/shop/ShopButtonOpen.h"
#include "game/ui/audio/UIButtonSfx.h"

namespace Content {
namespace {

using namespace Engine;

constexpr float kSize = 150.f;
// Over the path between the grids, clear of both boards' slots.
constexpr float kPathY = BoardLayout::StartCanvasOffset(BoardLayout::RoadY());
// Distance of the outermost buttons from the centre line: the shop stands at -460, the missions at
// 460.
constexpr float kEdgeX = 460.f;
constexpr Color kShop{0.98f, 0.76f, 0.22f, 1.f};
constexpr Color kMission{0.35f, 0.62f, 0.98f, 1.f};
constexpr Color kPack{0.92f, 0.36f, 0.62f, 1.f};
constexpr Color kBadge{0.92f, 0.22f, 0.22f, 1.f};
constexpr Color kEdge{0.10f, 0.07f, 0.12f, 1.f};

// A round button with a caption, opening `popup` through its opener `T` (a UIButtonOpenPopup).
template <class T = Quorix::Framework::UIButtonOpenPopup>
GameObject* RoundButton(Transform* panel, const std::string& name, const std::string& caption, Color color,
                        float x, const char* popup) {
    GameObject* go = GameObject::Create<RectTransform>(name, panel);
    PopupLayout::Place(go, {kSize, kSize}, {x, kPathY});
    auto* rim = go->AddComponent<Image>();
    rim->SetShape(Image::Shape::Circle);
    rim->SetColor(kEdge);
    // The rim is a circle of 150 and the face one of 138, so a dark ring 6 wide stays visible
    // around the colour.
    GameObject* face = GameObject::Create<RectTransform>("Face", go->transform());
    PopupLayout::Place(face, {kSize - 12.f, kSize - 12.f});
    auto* faceImage = face->AddComponent<Image>();
    faceImage->SetShape(Image::Shape::Circle);
    faceImage->SetColor(color);
    // The face lets presses through to the rim image, which sits on the same object as the Button.
    faceImage->SetRaycastTarget(false);
    go->AddComponent<Button>();
    go->AddComponent<Quorix::Framework::UIGraphicScale>()->SetTfTarget(go->transform());
    go->AddComponent<Game::UIButtonSfx>();
    Text* label = PopupLayout::Label(go, "Label", caption, 36, {kSize, 60.f}, {});
    label->SetBold(true);
    label->SetColor(PopupLayout::kButtonText);
    // T must offer SetPopup: the starter pack brings its own opener, the other two buttons use the
    // default.
    go->AddComponent<T>()->SetPopup(popup);
    return go;
}

}  // namespace

void HomeMetaButtons::Register() {
    ShopTemplate::Register();
    MissionTemplate::Register();
    StarterPackTemplate::Register();
}

void HomeMetaButtons::Build(Transform* panel) {
    GameObject* shop = RoundButton(panel, "BtnShop", "SHOP", kShop, -kEdgeX, ShopTemplate::s_name);
    shop->AddComponent<Game::ShopButtonOpen>();
    // One button width and a gap of 20 to the right of the shop: -460 + 150 + 20 = -290.
    RoundButton<Game::UIButtonStarterPack>(panel, "BtnStarterPack", "PACK", kPack, -kEdgeX + kSize + 20.f,
                                           StarterPackTemplate::s_name);

    GameObject* mission =
        RoundButton(panel, "BtnMission", "TASKS", kMission, kEdgeX, MissionTemplate::s_name);
    GameObject* mark = GameObject::Create<RectTransform>("GoMark", mission->transform());
    // At 52 on both axes the badge's centre is about 73.5 from the button's middle, so it
    // straddles the rim, whose radius is 75.
    PopupLayout::Place(mark, {48.f, 48.f}, {52.f, 52.f});
    auto* dot = mark->AddComponent<Image>();
    dot->SetShape(Image::Shape::Circle);
    dot->SetColor(kBadge);
    dot->SetRaycastTarget(false);
    PopupLayout::Label(mark, "Label", "!", 36, {48.f, 48.f}, {})->SetBold(true);
    // MissionButton gets the badge's parent object; the dot and the exclamation mark hang on it
    // and so show or hide together.
    mission->AddComponent<Game::MissionButton>()->SetGoMark(mark);
}

}  // namespace Content
