/*
 * Registers builder functions under template names, so objects are made when a template is
 * instantiated and not at registration. The two popup builders lay out a panel, add the popup
 * component with its transitions, then hand that component the labels and buttons it works with.
 * The scene transition builder instead puts the loader on the root and gives a child overlay the
 * two fade clips.
 */
#include "content/popup/PopupTemplates.h"

#include <memory>
#include <string>
#include <string_view>

#include "content/popup/PopupLayout.h"
#include "content/popup/ToastTemplate.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Templates.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "framework/popup/UIPopupConfirm.h"
#include "framework/popup/UIPopupMessage.h"
#include "framework/popup/transition/UIPopupTransitionBackground.h"
#include "framework/popup/transition/UIPopupTransitionFade.h"
#include "framework/popup/transition/UIPopupTransitionMoveCustom.h"
#include "framework/popup/transition/UIPopupTransitionScale.h"
#include "framework/scene/SceneLoader.h"

namespace Content {
namespace {

using namespace Engine;
using namespace Quorix::Framework;
using namespace PopupLayout;

// Above every scene canvas and popup.
constexpr int kOverlaySortOrder = 1000;
constexpr Color kOverlay{0.07f, 0.08f, 0.13f, 1.f};

// Offsets run from the panel's centre, 300 units from its top and bottom. The header spans 260 to
// 160, the content 150 to -90 and the buttons -135 to -265, so nothing overlaps; the buttons leave
// 60 units between them.
void BuildConfirm(GameObject& root) {
    GameObject* panel = Panel(root, "ConfirmPopup", {860.f, 600.f});
    auto* popup = panel->AddComponent<UIPopupConfirm>();
    panel->AddComponent<UIPopupTransitionBackground>();
    panel->AddComponent<UIPopupTransitionScale>();
    panel->AddComponent<UIPopupTransitionFade>();
    Text* header = Label(panel, "TxtHeader", "", 64, {780.f, 100.f}, {0.f, 210.f});
    header->SetBold(true);
    header->SetColor(kPanelEdge);
    popup->SetTxtHeader(header);
    popup->SetTxtContent(Label(panel, "TxtContent", "", 44, {760.f, 240.f}, {0.f, 30.f}));
    popup->SetBtnYes(PressButton(panel, "BtnYes", "Yes", kYes, {320.f, 130.f}, {-190.f, -200.f}));
    popup->SetBtnNo(PressButton(panel, "BtnNo", "No", kNo, {320.f, 130.f}, {190.f, -200.f}));
}

// One label and no buttons. The label is 80 units smaller than the panel both ways, which leaves
// an even 40-unit margin.
void BuildMessage(GameObject& root) {
    GameObject* panel = Panel(root, "MessagePopup", {820.f, 420.f});
    auto* popup = panel->AddComponent<UIPopupMessage>();
    panel->AddComponent<UIPopupTransitionBackground>();
    panel->AddComponent<UIPopupTransitionMoveCustom>()->SetMoveTopDown(true);
    popup->SetTxtContent(Label(panel, "TxtContent", "", 48, {740.f, 340.f}, {}));
}

// The two callers pass mirrored values, so one clip ends at the alpha where the other starts.
std::shared_ptr<AnimationClip> AlphaClip(std::string_view name, float from, float to) {
    constexpr float kLength = 1.f;  // the loader plays it at the speed that fits the configured duration
    auto clip = std::make_shared<AnimationClip>(std::string(name), kLength);
    clip->AddCurve("", AnimationProperty::Of(AnimationProperty::Kind::Alpha),
                   AnimationCurve::EaseInOut(0.f, from, kLength, to));
    return clip;
}

void BuildSceneTransition(GameObject& root) {
    root.AddComponent<SceneLoader>();
    GameObject* overlay = GameObject::Create<RectTransform>("Overlay", root.transform());
    overlay->AddComponent<Canvas>()->SetSortOrder(kOverlaySortOrder);
    // Matches the first value of the fade-in clip, so the overlay stays invisible until a clip
    // plays.
    overlay->AddComponent<CanvasGroup>()->SetAlpha(0.f);
    overlay->AddComponent<Image>()->SetColor(kOverlay);  // also swallows taps while it covers the screen
    Text* label = Label(overlay, "TxtLoading", "LOADING", 56, {600.f, 100.f}, {});
    label->SetColor(kPanelEdge);
    label->SetBold(true);
    auto* animator = overlay->AddComponent<Animator>();
    // The names come from the loader's own constants, which keeps the clips and the loader in step
    // if a name changes.
    animator->AddClip(AlphaClip(SceneLoader::s_fadeIn, 0.f, 1.f));
    animator->AddClip(AlphaClip(SceneLoader::s_fadeOut, 1.f, 0.f));
}

}  // namespace

// Has to run before any of these names is instantiated.
void RegisterPopupTemplates() {
    Templates::Register("ConfirmPopup", &BuildConfirm);
    Templates::Register("MessagePopup", &BuildMessage);
    Templates::Register("SceneTransition", &BuildSceneTransition);
    RegisterToastTemplate();
}

}  // namespace Content
