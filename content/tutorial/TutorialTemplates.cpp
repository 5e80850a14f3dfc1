/*
 * Registers the functions that assemble the tutorial's hints, each building into the root object
 * it is handed. The children are made first, and the game component that drives the hint is added
 * last, to the hint's own object. The cover and the focus frame give that component pointers to
 * their children; the hand's component gets none.
 */
#include "content/tutorial/TutorialTemplates.h"

#include <cmath>
#include <vector>

#include "content/popup/PixelArt.h"
#include "content/popup/PointingHand.h"
#include "content/popup/PopupLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "game/meta/tutorial/TutorialCover.h"
#include "game/meta/tutorial/TutorialFocus.h"
#include "game/meta/tutorial/TutorialHand.h"
#include "game/ui/animation/UIImageAnimation.h"

namespace Content {
namespace {

using namespace Engine;

constexpr Color kShade{0.02f, 0.03f, 0.08f, 0.62f};
constexpr Color kRing{1.f, 1.f, 1.f, 1.f};
constexpr Color kFocus{0.98f, 0.86f, 0.3f, 1.f};
constexpr int kRipplePixels = 160;
constexpr int kRippleFrames = 12;
constexpr float kFocusBar = 10.f;

// Both anchors sit on the parent's top-left corner and the size is zero, so the object is a bare
// point, and its position is an offset from that corner whatever the parent's size.
GameObject* Root(GameObject& root, const char* name) {
    GameObject* go = GameObject::Create<RectTransform>(name, root.transform());
    auto* rect = RectTransform::From(go->transform());
    rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    return go;
}

void BuildCover(GameObject& root) {
    GameObject* go = GameObject::Create<RectTransform>(TutorialTemplates::s_cover, root.transform());
    RectTransform::From(go->transform())->Stretch();
    // SetPanes takes the panes by position: top, bottom, left, right. The names must keep that
    // order and there must be one for each pane, since the loop runs over the panes and reads a
    // name for each.
    std::array<RectTransform*, 4> panes{};
    const char* names[] = {"PaneTop", "PaneBottom", "PaneLeft", "PaneRight"};
    for (std::size_t i = 0; i < panes.size(); ++i) {
        GameObject* pane = GameObject::Create<RectTransform>(names[i], go->transform());
        auto* shade = pane->AddComponent<Image>();
        shade->SetColor(kShade);  // a raycast target: the touch stops here
        panes[i] = RectTransform::From(pane->transform());
    }
    go->AddComponent<Game::TutorialCover>()->SetPanes(panes);
}

// A ring that widens and fades, frame by frame, under the tapping finger.
std::vector<Game::UIImageAnimation::Picture> RippleFrames() {
    std::vector<Game::UIImageAnimation::Picture> frames;
    const float c = kRipplePixels * 0.5f;
    for (int f = 0; f < kRippleFrames; ++f) {
        // Dividing by the frame count less one lets the last frame reach t = 1. With c = 80 the
        // radius runs from 20 to 74, six pixels short of the picture's edge, and the alpha from
        // 0.9 to 0, so the restart begins from an invisible ring.
        const float t = float(f) / float(kRippleFrames - 1);
        const float radius = 20.f + t * (c - 26.f);
        const float alpha = 0.9f * (1.f - t);
        frames.push_back(PixelArt::Paint(kRipplePixels, kRipplePixels, [=](float x, float y) {
            const float d = std::hypot(x - c, y - c);
            const float inRing = PixelArt::Coverage(std::abs(d - radius), 5.f);
            return Color{kRing.r, kRing.g, kRing.b, alpha * inRing};
        }));
    }
    return frames;
}

void BuildHand(GameObject& root, const char* name, bool ripple) {
    GameObject* go = Root(root, name);
    if (ripple) {
        GameObject* ring = GameObject::Create<RectTransform>("Ripple", go->transform());
        PopupLayout::Place(ring, {float(kRipplePixels), float(kRipplePixels)});
        ring->AddComponent<RawImage>()->SetRaycastTarget(false);
        auto* animation = ring->AddComponent<Game::UIImageAnimation>();
        animation->SetFrames(RippleFrames());
        // Twelve frames at 15 a second make one ripple last 0.8 s.
        animation->SetFps(15);
        animation->SetLoops(-1, LoopType::Restart);
    }
    PointingHand(go);
    go->AddComponent<Game::TutorialHand>();
}

// Four gold bars around a stretched frame whose margins close in on the control.
void BuildFocus(GameObject& root) {
    GameObject* go = Root(root, TutorialTemplates::s_focus);
    GameObject* frame = GameObject::Create<RectTransform>("Frame", go->transform());
    RectTransform::From(frame->transform())->Stretch();
    struct Bar {
        const char* name;
        Vector2 min, max, size;
    };
    const Bar bars[] = {{"Top", {0.f, 1.f}, {1.f, 1.f}, {kFocusBar * 2.f, kFocusBar}},
                        {"Bottom", {0.f, 0.f}, {1.f, 0.f}, {kFocusBar * 2.f, kFocusBar}},
                        {"Left", {0.f, 0.f}, {0.f, 1.f}, {kFocusBar, kFocusBar * 2.f}},
                        {"Right", {1.f, 0.f}, {1.f, 1.f}, {kFocusBar, kFocusBar * 2.f}}};
    for (const Bar& bar : bars) {
        GameObject* piece = GameObject::Create<RectTransform>(bar.name, frame->transform());
        auto* rect = RectTransform::From(piece->transform());
        // Each bar is stretched along one edge: on that axis the size is added to the frame's
        // length, on the other it is the thickness. For a frame 400 wide the top bar is 420 by 10,
        // and the extra length fills the corners.
        rect->SetAnchors(bar.min, bar.max);
        rect->SetSizeDelta(bar.size);
        auto* image = piece->AddComponent<Image>();
        image->SetColor(kFocus);
        image->SetRaycastTarget(false);
    }
    go->AddComponent<Game::TutorialFocus>()->SetFocusTransform(RectTransform::From(frame->transform()));
}

}  // namespace

void TutorialTemplates::Register() {
    Templates::Register(s_cover, &BuildCover);
    // The lambdas fit BuildHand's extra arguments to a builder that takes only the root; the tap
    // alone has the ripple.
    Templates::Register(s_tap, [](GameObject& root) { BuildHand(root, s_tap, true); });
    Templates::Register(s_swipe, [](GameObject& root) { BuildHand(root, s_swipe, false); });
    Templates::Register(s_focus, &BuildFocus);
}

}  // namespace Content
