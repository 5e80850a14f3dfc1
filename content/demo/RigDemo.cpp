/*
 * Builds a test scene that shows skeleton figures in two ways: as world objects in a grid of kinds
 * against clips, and as UI figures on cards. Registering stores a template and a scene; loading
 * the scene instantiates the template, whose builder fills the world first and the canvas second.
 * The grid is driven by the kind and clip tables, so a new entry adds a row or a column, and the
 * layout constants have to leave room for it. The objects built hang from the template's root.
 */
#include "content/demo/RigDemo.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/world/Camera.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Content {
namespace {

using namespace Engine;

constexpr Color kBackground{0.13f, 0.15f, 0.22f, 1.f};
constexpr Color kCard{0.22f, 0.25f, 0.36f, 1.f};
constexpr std::array<const char*, 6> kKinds{"knight", "spearman", "archer", "gunner", "orc", "boss"};
// The order matters beyond the columns: the confetti is placed by the index 5, which is "win"
// here, so a clip inserted before it would leave the confetti over "die".
constexpr std::array<const char*, 8> kClips{"idle", "move", "attack", "hit", "die", "win", "spawn", "dance"};

// World layout: the camera shows y in [-8, 8]; columns 1.1 units apart, rows 2.1 apart.
constexpr float kColumnX0 = -3.85f, kColumnStep = 1.1f;
// Six rows run from y = 5.4 down to 5.4 - 2.1 * 5 = -5.1, which leaves the space below for the
// cards. Eight columns run from x = -3.85 to -3.85 + 1.1 * 7 = 3.85, centred on zero.
constexpr float kRowY0 = 5.4f, kRowStep = 2.1f;
constexpr float kHeaderY = 7.3f;

TextLabel* Label(Transform* parent, const std::string& text, Vector2 at, float size, TextAlign align) {
    auto* go = GameObject::Create("Label " + text, parent);
    go->transform()->SetLocalPosition(at);
    auto* label = go->AddComponent<TextLabel>();
    label->SetText(text);
    label->SetSize(size);
    label->SetAlignment(align, TextVerticalAlign::Middle);
    return label;
}

// Kind and clip are compared through string_view because == on two const char* would compare
// addresses, not text.
void Figure(Transform* parent, const char* kind, const char* clip, Vector2 feet) {
    auto* go = GameObject::Create(std::string(kind) + " " + clip, parent);
    go->transform()->SetLocalPosition(feet);
    // Bosses are drawn big in the game; here they share a row with the others.
    float scale = std::string_view(kind) == "boss" ? 0.5f : 0.9f;
    go->transform()->SetLocalScale({scale, scale, 1.f});
    auto* figure = go->AddComponent<SkeletonAnimation>(kind);
    // The hit clip is an overlay: it flashes over an idle on track 0, as units play it.
    bool overlay = std::string_view(clip) == "hit";
    // The hit column uses two looping tracks, idle below and hit above; the other columns loop
    // their own clip on track 0 alone.
    figure->state().SetAnimation(0, overlay ? "idle" : clip, true);
    if (overlay) figure->state().SetAnimation(1, clip, true);
}

void Confetti(Transform* parent, Vector2 at) {
    auto* go = GameObject::Create("Confetti", parent);
    go->transform()->SetLocalPosition(at);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->SetShape(ParticleShape::Cone(35.f, 0.1f));
    ps->SetSimulationSpace(ParticleSystem::SimulationSpace::World);
    ps->SetRenderMode(ParticleSystem::RenderMode::SoftSquare);
    ps->SetStartSpeed({1.f, 2.f});
    ps->SetStartSize({0.08f, 0.16f});
    ps->SetStartLifetime({0.8f, 1.4f});
    ps->SetStartColor({1.f, 0.85f, 0.3f, 1.f});
    ps->SetGravityModifier(0.5f);
    ps->SetColorOverLifetime(Color::white(), Color(1.f, 0.5f, 0.6f, 0.f));
    // At 40 particles a second, living 0.8 to 1.4 seconds, the steady stream keeps between 32 and
    // 56 alive; the burst adds 20 more at the start.
    ps->emission().SetRateOverTime(40.f);
    ps->emission().AddBurst({0.f, 20});
}

void BuildWorld(Transform* root) {
    auto* camera = GameObject::Create("Main Camera", root);
    camera->transform()->SetLocalPosition({0, 0, -10});
    auto* cam = camera->AddComponent<Camera>();
    // The orthographic size is half the visible height, so the row and header constants depend on
    // this 8.
    cam->SetOrthographicSize(8.f);
    cam->SetBackgroundColor(kBackground);

    for (std::size_t c = 0; c < kClips.size(); ++c)
        Label(root, kClips[c], {kColumnX0 + kColumnStep * float(c), kHeaderY}, 0.32f, TextAlign::Center);
    for (std::size_t r = 0; r < kKinds.size(); ++r) {
        float y = kRowY0 - kRowStep * float(r);
        // Row names start at x = -4.4, left of the first column, and sit 0.3 below the line the
        // feet stand on.
        Label(root, kKinds[r], {-4.4f, y - 0.3f}, 0.26f, TextAlign::Left)
            ->SetColor({0.7f, 0.75f, 0.85f, 1.f});
        for (std::size_t c = 0; c < kClips.size(); ++c)
            Figure(root, kKinds[r], kClips[c], {kColumnX0 + kColumnStep * float(c), y});
    }
    // Column 5 gives x = -3.85 + 1.1 * 5 = 1.65, and the emitter sits at y = 6.9, just under the
    // headers.
    Confetti(root, {kColumnX0 + kColumnStep * 5.f, kHeaderY - 0.4f});
}

// Menu cards along the bottom of the canvas: skins, and a locked unit greyed out by its tint.
void BuildCards(Transform* root) {
    auto* canvasGo = GameObject::Create<RectTransform>("Canvas", root);
    canvasGo->AddComponent<Canvas>();
    struct Card {
        const char* kind;
        const char* skin;
        const char* clip;
        bool locked;
    };
    // The knight appears twice, so two panels are both named "Card knight"; that name alone can't
    // tell the gold card from the locked one.
    constexpr std::array<Card, 5> cards{{{"knight", "gold", "win", false},
                                         {"archer", "elite", "attack", false},
                                         {"orc", "frost", "idle", false},
                                         {"boss", "rage", "dance", false},
                                         {"knight", "default", "idle", true}}};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Card& card = cards[i];
        auto* panel =
            GameObject::Create<RectTransform>(std::string("Card ") + card.kind, canvasGo->transform());
        auto* rt = RectTransform::From(panel->transform());
        rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
        rt->SetPivot({0.5f, 0.f});
        rt->SetSizeDelta({196.f, 210.f});
        // With the pivot at the bottom middle, x is the card's centre: 108, 324, 540, 756 and 972.
        // At 196 wide the cards leave gaps of 20 and span 10 to 1070.
        rt->SetAnchoredPosition({108.f + 216.f * float(i), 12.f});
        auto* bg = panel->AddComponent<Image>();
        bg->SetShape(Image::Shape::RoundedRect, 24.f);
        bg->SetColor(kCard);

        auto* figureGo = GameObject::Create<RectTransform>("Figure", panel->transform());
        auto* frt = RectTransform::From(figureGo->transform());
        frt->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
        frt->SetPivot({0.5f, 0.f});
        frt->SetSizeDelta({180.f, 170.f});
        frt->SetAnchoredPosition({0.f, 34.f});
        auto* figure = figureGo->AddComponent<SkeletonGraphic>(card.kind);
        figure->SetPixelsPerUnit(std::string_view(card.kind) == "boss" ? 80.f : 140.f);
        // The skin is chosen before the slots return to their setup pose, so the reset runs with
        // the new skin in place; the clip starts after both.
        figure->skeleton().SetSkin(card.skin);
        figure->skeleton().SetSlotsToSetupPose();
        figure->state().SetAnimation(0, card.clip, true);
        if (card.locked) figure->skeleton().SetTint({0.4f, 0.4f, 0.45f, 1.f});

        auto* nameGo = GameObject::Create<RectTransform>("Name", panel->transform());
        auto* nrt = RectTransform::From(nameGo->transform());
        // Anchors spread across the parent make the width relative: a size delta of 0 means as
        // wide as the card.
        nrt->SetAnchors({0.f, 0.f}, {1.f, 0.f});
        nrt->SetPivot({0.5f, 0.f});
        nrt->SetSizeDelta({0.f, 34.f});
        nrt->SetAnchoredPosition({0.f, 2.f});
        auto* name = nameGo->AddComponent<Text>();
        name->SetText(card.locked ? std::string("locked") : std::string(card.skin));
        name->SetFontSize(26);
        name->SetAlignment(TextAnchor::MiddleCenter);
        name->SetRaycastTarget(false);
    }
}

}  // namespace

void RegisterRigDemo() {
    Templates::Register("RigDemo", [](GameObject& root) {
        BuildWorld(root.transform());
        BuildCards(root.transform());
    });
    // The scene finds the template by name when it loads, so this string has to match the one
    // registered above.
    SceneManager::RegisterScene("RigDemo", [](Scene&) { Templates::Instantiate("RigDemo"); });
}

}  // namespace Content
