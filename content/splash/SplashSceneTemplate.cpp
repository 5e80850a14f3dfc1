/*
 * Describes the splash scene as a template and ties it to a scene name, so that loading the scene
 * instantiates the template. BuildScene makes a camera and a canvas with background, logo and
 * title, then gives SplashScene the two images with the lists of pictures and colours to choose
 * from.
 */
#include "content/splash/SplashSceneTemplate.h"

#include "content/splash/SplashLogos.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/render/world/Camera.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "services/boot/SceneManager.h"
#include "services/boot/SplashScene.h"

namespace Content {
namespace {

using namespace Engine;

constexpr Vector2 kLogoSize{560.f, 560.f};
constexpr float kLogoY = 140.f;       // above the middle, so the name sits at the optical centre
// The logo spans 420 to -140 and the title's box -190 to -330, which leaves 50 units between them.
constexpr float kTitleY = -260.f;
constexpr Color kTitleColor{1.f, 0.95f, 0.82f, 1.f};

// The image gets no picture or colour here; SplashScene receives both images through its settings.
Image* BuildImage(Transform* parent, const char* name) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    auto* image = go->AddComponent<Image>();
    image->SetRaycastTarget(false);
    return image;
}

void BuildScene(GameObject& root) {
    GameObject::Create("Main Camera", root.transform())->AddComponent<Camera>();
    GameObject* canvas = GameObject::Create<RectTransform>("Canvas", root.transform());
    canvas->AddComponent<Canvas>();

    // First on the canvas, so the logo and title draw over it.
    Image* background = BuildImage(canvas->transform(), "ImgBackground");
    RectTransform::From(background->transform())->Stretch();

    Image* logo = BuildImage(canvas->transform(), "ImgLogo");
    auto* logoRect = RectTransform::From(logo->transform());
    logoRect->SetSizeDelta(kLogoSize);
    logoRect->SetAnchoredPosition({0.f, kLogoY});
    logo->SetPreserveAspect(true);

    GameObject* title = GameObject::Create<RectTransform>("TxtTitle", canvas->transform());
    auto* titleRect = RectTransform::From(title->transform());
    titleRect->SetSizeDelta({1000.f, 140.f});
    titleRect->SetAnchoredPosition({0.f, kTitleY});
    auto* text = title->AddComponent<Text>();
    text->SetText("MERGE VANGUARD");
    text->SetFontSize(96);
    text->SetBold(true);
    text->SetColor(kTitleColor);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);

    // Qualified because Engine has a SceneManager too: this one is a component, while Register
    // uses the engine's to register the scene.
    root.AddComponent<Quorix::Sdk::SceneManager>();
    // Logos and colours must keep the same order, as entries at one index belong together.
    root.AddComponent<Quorix::Sdk::SplashScene>(Quorix::Sdk::SplashScene::Settings{
        .imgLogo = Ref<Image>(logo),
        .spriteLogos = SplashLogos::Logos(),
        .imgBackground = Ref<Image>(background),
        .colorBackgrounds = SplashLogos::Backgrounds(),
    });
}

}  // namespace

// Nothing is painted here: the logos are made when the scene loads and BuildScene runs.
void SplashSceneTemplate::Register() {
    Templates::Register("SplashScene", &BuildScene);
    // The name instantiated must be the one registered on the line above.
    SceneManager::RegisterScene(s_sceneName, [](Scene&) { Templates::Instantiate("SplashScene"); });
}

}  // namespace Content
