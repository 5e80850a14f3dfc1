/*
 * Builds the boss warning as a hidden banner and gives its parts to Game::BossWarning. Build makes
 * the root, the band with its glow and text, and the two striped bars, gathering the pointers in a
 * Settings object as it goes. The component is added last, when the settings are complete. Box
 * makes the plain coloured rectangles, and Bar composes a striped one from them.
 */
#include "content/battle/BossWarningBanner.h"

#include <vector>

#include "content/economy/CurrencyArt.h"
#include "content/popup/PopupLayout.h"
#include "engine/core/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/battle/boss/BossWarning.h"

namespace Content {
namespace {

using namespace Engine;

constexpr float kWidth = 1080.f;
constexpr float kBandHeight = 260.f;
constexpr float kBarHeight = 34.f;
constexpr float kBandY = 180.f;
constexpr Color kBand{0.55f, 0.05f, 0.06f, 0.88f};
constexpr Color kGlow{1.f, 0.2f, 0.15f, 0.9f};
constexpr Color kStripe{1.f, 0.78f, 0.1f, 1.f};
constexpr Color kStripeDark{0.1f, 0.08f, 0.08f, 1.f};
constexpr int kStripes = 14;

Image* Box(Transform* parent, const char* name, Color color, Vector2 size, Vector2 at) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    PopupLayout::Place(go, size, at);
    auto* image = go->AddComponent<Image>();
    image->SetColor(color);
    // Keeps these rectangles from catching taps meant for the screen beneath.
    image->SetRaycastTarget(false);
    return image;
}

// A yellow bar with dark slanted stripes, the hazard tape of the warning.
RectTransform* Bar(Transform* parent, const char* name, float y) {
    Image* bar = Box(parent, name, kStripe, {kWidth, kBarHeight}, {0.f, y});
    // 14 stripes over 1080 units give a step of about 77. The half step added below centres each
    // stripe in its slot, so the first and last stand at about -501 and 501.
    const float step = kWidth / float(kStripes);
    for (int i = 0; i < kStripes; ++i) {
        // The extra 30 percent of height makes up for the tilt: 44.2 * cos 30 is about 38, still
        // more than the bar's 34.
        Image* stripe = Box(bar->transform(), "Stripe", kStripeDark, {step * 0.4f, kBarHeight * 1.3f},
                            {-kWidth * 0.5f + step * (float(i) + 0.5f), 0.f});
        stripe->transform()->SetLocalEulerAngles({0.f, 0.f, -30.f});
    }
    return RectTransform::From(bar->transform());
}

}  // namespace

void BossWarningBanner::Build(Transform* screen) {
    GameObject* root = GameObject::Create<RectTransform>("BossWarning", screen);
    // Tall enough for the band and both bars: 260 + 2 * 34 = 328.
    PopupLayout::Place(root, {kWidth, kBandHeight + 2.f * kBarHeight}, {0.f, kBandY});
    Game::BossWarning::Settings settings;
    settings.root = root;
    Image* band = Box(root->transform(), "MainWarning", kBand, {kWidth, kBandHeight}, {});
    settings.mainWarning = RectTransform::From(band->transform());
    Image* glow = Box(band->transform(), "Glow", kGlow, {kWidth, kBandHeight * 0.55f}, {});
    Image* back = Box(band->transform(), "TextBack", {0.2f, 0.f, 0.f, 0.9f}, {760.f, 120.f}, {});
    back->SetShape(Image::Shape::RoundedRect, 40.f);
    Text* text = PopupLayout::Label(back->gameObject(), "TextWarning", "BOSS WARNING", 80, {760.f, 120.f}, {});
    text->SetBold(true);
    text->SetColor({1.f, 0.92f, 0.3f, 1.f});
    text->SetOutline(CurrencyArt::kOutline, 6.f);
    // The text is a child of the back plate, not an entry of its own in the list.
    settings.blinks = {glow, back};
    // Half of 260 + 34 is 147, which puts the bar's inner edge at 130, exactly on the band's edge.
    settings.warningTop = Bar(root->transform(), "WarningTop", (kBandHeight + kBarHeight) * 0.5f);
    settings.warningBottom = Bar(root->transform(), "WarningBottom", -(kBandHeight + kBarHeight) * 0.5f);
    // The component lives on the screen, so it hears the waves while its banner is hidden.
    screen->gameObject()->AddComponent<Game::BossWarning>(settings);
    // Hides everything under the root at once; the screen itself stays active.
    root->SetActive(false);
}

}  // namespace Content
