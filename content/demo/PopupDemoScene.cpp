/*
 * Builds the popup demo from two templates: the scene with its opening and reload buttons, and the
 * first popup. They are tied together by template name only: a UIButtonOpenPopup holds the name of
 * the popup it opens, so "DemoPopup" must match the name registered at the end. Bind calls hand
 * the created widgets to DemoPopup and PopupDemoStatus, which do the work at run time.
 */
#include "content/demo/PopupDemoScene.h"

#include "content/demo/DemoPopup.h"
#include "content/demo/PopupDemoStatus.h"
#include "content/popup/PopupLayout.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/world/Camera.h"
#include "engine/ui/core/Canvas.h"
#include "framework/popup/UIPopupRootSetter.h"
#include "framework/popup/transition/UIPopupTransitionBackground.h"
#include "framework/popup/transition/UIPopupTransitionFade.h"
#include "framework/popup/transition/UIPopupTransitionScale.h"
#include "framework/popup/widget/UIButtonOpenPopup.h"
#include "framework/scene/UIButtonReloadScene.h"

namespace Content {
namespace {

using namespace Engine;
using namespace Quorix::Framework;
using namespace PopupLayout;

constexpr Color kBackground{0.11f, 0.13f, 0.20f, 1.f};
constexpr Color kAccent{0.98f, 0.73f, 0.20f, 1.f};
constexpr Color kCalm{0.36f, 0.72f, 0.98f, 1.f};

void BuildDemoPopup(GameObject& root) {
    GameObject* panel = Panel(root, "DemoPopup", {880.f, 780.f});
    auto* popup = panel->AddComponent<UIPopupBehaviour>();
    // The three transitions are separate components on the panel that carries the popup behaviour,
    // so one can be dropped without touching the others.
    panel->AddComponent<UIPopupTransitionBackground>();
    panel->AddComponent<UIPopupTransitionScale>();
    panel->AddComponent<UIPopupTransitionFade>();
    Text* title = Label(panel, "TxtTitle", "First popup", 68, {800.f, 110.f}, {0.f, 290.f});
    title->SetBold(true);
    title->SetColor(kAccent);
    Label(panel, "TxtInfo", "Open a second popup over this one.", 44, {800.f, 120.f}, {0.f, 160.f});
    Text* answer = Label(panel, "TxtAnswer", "Last answer: none", 44, {800.f, 80.f}, {0.f, 50.f});
    Button* confirm = PressButton(panel, "BtnConfirm", "Open second", kCalm, {560.f, 130.f}, {0.f, -100.f});
    // Only opens the popup; its question and answer handler come from DemoPopup, which listens to
    // this widget's spawn event.
    confirm->gameObject()->AddComponent<UIButtonOpenPopup>()->SetPopup("ConfirmPopup");
    Button* close = PressButton(panel, "BtnClose", "Close", kNo, {560.f, 130.f}, {0.f, -270.f});
    // The open button is fetched back from its object because the chained call above didn't keep a
    // pointer to it.
    panel->AddComponent<DemoPopup>()->Bind(popup, close,
                                           confirm->gameObject()->GetComponent<UIButtonOpenPopup>(), answer);
}

void BuildScene(GameObject& root) {
    auto* camera = GameObject::Create("Main Camera", root.transform());
    camera->transform()->SetLocalPosition({0.f, 0.f, -10.f});
    camera->AddComponent<Camera>()->SetBackgroundColor(kBackground);

    GameObject* canvas = GameObject::Create<RectTransform>("Canvas", root.transform());
    canvas->AddComponent<Canvas>();
    Text* title = Label(canvas, "Title", "Popup demo", 80, {1000.f, 120.f}, {0.f, 780.f});
    title->SetBold(true);
    // Starts empty: PopupDemoStatus fills it on its first Update, as its remembered count of -1
    // matches no real count.
    Text* status = Label(canvas, "TxtStatus", "", 44, {1000.f, 140.f}, {0.f, 620.f});
    status->gameObject()->AddComponent<PopupDemoStatus>()->Bind(status);
    Label(canvas, "TxtPaused", "Game paused: time scale 0", 40, {1000.f, 80.f}, {0.f, 500.f})
        ->SetColor(kCalm);

    PressButton(canvas, "BtnOpenPopup", "Open popup", kAccent, {620.f, 160.f}, {0.f, 120.f})
        ->gameObject()
        ->AddComponent<UIButtonOpenPopup>()
        ->SetPopup("DemoPopup");
    PressButton(canvas, "BtnReload", "Reload scene", kCalm, {620.f, 160.f}, {0.f, -120.f})
        ->gameObject()
        ->AddComponent<UIButtonReloadScene>();

    // Popups open on this layer, above the scene's own UI.
    GameObject* layer = GameObject::Create<RectTransform>("PopupLayer", canvas->transform());
    auto* rt = RectTransform::From(layer->transform());
    rt->Stretch();
    // Marks this stretched layer, not the canvas, as the popup root. It is created after the other
    // children, and a widget added to the canvas later would come after it in sibling order.
    layer->AddComponent<UIPopupRootSetter>();
}

}  // namespace

void RegisterPopupDemoScene() {
    Templates::Register("DemoPopup", &BuildDemoPopup);
    Templates::Register("PopupDemoScene", &BuildScene);
    SceneManager::RegisterScene("PopupDemo", [](Scene&) {
        // As a battle paused under a popup would be.
        Time::SetTimeScale(0.f);
        Templates::Instantiate("PopupDemoScene");
    });
}

}  // namespace Content
