/*
 * Builds the rating popup and registers it by name. The panel, texts and three buttons are laid
 * out here, while the answers are left to Game::RatingPopup, which gets the buttons, the title and
 * a colour.
 */
#include "content/meta/RatingPopupTemplate.h"

#include "content/popup/PopupLayout.h"
#include "content/popup/PopupPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/popup/transition/UIPopupTransitionBackground.h"
#include "game/meta/popup/RatingPopup.h"

namespace Content {
namespace {

using namespace Engine;
using namespace PopupLayout;

constexpr Vector2 kPanel{860.f, 900.f};
constexpr Color kStar{1.f, 0.82f, 0.2f, 1.f};
constexpr Color kLater{0.55f, 0.58f, 0.68f, 1.f};

void Build(GameObject& root) {
    GameObject* panel = PopupPanel::Scaled(root, RatingPopupTemplate::s_name, kPanel);
    // A tap outside the panel must not dismiss the question, so the player leaves through one of
    // the buttons. The component has to be on the panel already, since the result is used
    // unchecked.
    panel->GetComponent<Quorix::Framework::UIPopupTransitionBackground>()->SetCloseOnClick(false);
    auto* rating = panel->AddComponent<Game::RatingPopup>();

    Text* title = Label(panel, "TxtTitle", "", 72, {780.f, 220.f}, {0.f, 290.f});
    title->SetBold(true);
    Label(panel, "TxtAsk", "Tell us with a rating!", 44, {780.f, 70.f}, {0.f, 140.f});
    // The stars are a single text that takes no taps; they are decoration, not five separate
    // choices.
    Text* stars = Label(panel, "Stars", "★★★★★", 110, {780.f, 140.f}, {0.f, 20.f});
    stars->SetColor(kStar);
    Button* good = PressButton(panel, "ButtonGood", "RATE 5 STARS", kYes, {560.f, 130.f}, {0.f, -130.f});
    Button* bad = PressButton(panel, "ButtonRateBad", "NO, THANKS", kNo, {330.f, 110.f}, {-175.f, -300.f});
    // PressButton names its caption child "Label", and this lookup depends on that name. The font
    // drops from 52 to 42 to suit the narrower button.
    bad->transform()->Find("Label")->gameObject()->GetComponent<Text>()->SetFontSize(42);
    Button* later = PressButton(panel, "ButtonClose", "LATER", kLater, {330.f, 110.f}, {175.f, -300.f});
    rating->SetTxtTitle(title);
    rating->SetColor(kPanelEdge);
    // The order is bad, good, later, which differs from the order in which they are created above.
    rating->SetButtons(bad, good, later);
}

}  // namespace

void RatingPopupTemplate::Register() { Templates::Register(s_name, &Build); }

}  // namespace Content
