/*
 * Builds the battle interface in code: a level row, one wave bar per possible wave count, a large
 * text label, the booster group and the boss warning. BattleScreen::Build lays out the rows,
 * Milestone fills each with a track, a progress image and marks, and the game components added on
 * top receive those images. One progress object is shared by all the indicators, which is how they
 * follow the same battle. The mark pictures are painted pixel by pixel and shared between builds.
 */
#include "content/battle/BattleScreen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/battle/BoosterGroup.h"
#include "content/battle/BossWarningBanner.h"
#include "content/economy/CurrencyArt.h"
#include "content/popup/PopupLayout.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/battle/flow/BattleGUI.h"
#include "game/economy/milestone/BattleMilestone1.h"
#include "game/economy/milestone/BattleMilestoneWave.h"
#include "game/economy/milestone/BattleMinestone.h"
#include "game/ui/group/UIGroup.h"
#include "game/ui/label/UITextLevel.h"

namespace Content {
namespace {

using namespace Engine;
using Picture = Game::BattleMilestone1::Picture;

constexpr int kMarkPixels = 64;
constexpr float kMark = 56.f;
// Distance between mark centres; with marks 56 wide, 56 units of bar stay visible between two
// neighbours.
constexpr float kMarkSpacing = 112.f;
constexpr float kBarHeight = 14.f;
constexpr float kLevelTop = 70.f;
// The level row ends at 70 + 56 = 126 units from the top, so this leaves a gap of 44 above the
// wave row.
constexpr float kWaveTop = 170.f;
constexpr float kBattleTextY = 260.f;
constexpr Color kTrack{0.07f, 0.08f, 0.13f, 0.8f};
constexpr Color kFill{1.f, 0.80f, 0.24f, 1.f};
constexpr Color kBoss{0.90f, 0.30f, 0.26f, 1.f};

// Colours of one mark state. Disc replaces their alpha with the edge coverage, so a translucent
// colour here would still paint an opaque disc.
struct MarkLook {
    Color fill;
    Color ring;
};
// The fill is the same yellow as kFill, so passed marks blend with the filled bar; the current
// mark carries it as its ring.
constexpr MarkLook kComplete{{1.f, 0.80f, 0.24f, 1.f}, {0.55f, 0.36f, 0.05f, 1.f}};
constexpr MarkLook kCurrent{{1.f, 1.f, 1.f, 1.f}, {1.f, 0.80f, 0.24f, 1.f}};
constexpr MarkLook kIncomplete{{0.27f, 0.31f, 0.42f, 1.f}, {0.12f, 0.14f, 0.2f, 1.f}};

// Packs to 32 bits with red in the highest byte and alpha in the lowest. Clamping keeps a channel
// from spilling into its neighbour, and adding 0.5 rounds: 0.5 becomes 128.
std::uint32_t Pack(Color c) {
    auto byte = [](float v) { return std::uint32_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
}

// A disc with a ring around it, edges smoothed over a pixel.
Picture Disc(const MarkLook& look) {
    std::vector<std::uint32_t> pixels(std::size_t(kMarkPixels) * kMarkPixels);
    // With 64 pixels, half is 32 and the ring about 7 wide, so the fill reaches to about 25 from
    // the centre.
    const float half = float(kMarkPixels) * 0.5f, ring = half * 0.22f;
    for (int y = 0; y < kMarkPixels; ++y)
        for (int x = 0; x < kMarkPixels; ++x) {
            // Measured from the pixel's centre, hence the 0.5, which keeps the disc symmetric in
            // an even-sized picture.
            const float d = std::hypot(float(x) + 0.5f - half, float(y) + 0.5f - half);
            // Coverage falls from 1 to 0 over the last pixel of the radius: at a distance of 31.5
            // it is 0.5, and in the corners 0.
            const float alpha = std::clamp(half - d, 0.f, 1.f);
            // The same one-pixel ramp at the ring's inner edge, used as the blend from ring colour
            // (0) to fill colour (1).
            const float inner = std::clamp(half - ring - d, 0.f, 1.f);
            const Color c = Color::Lerp(look.ring, look.fill, inner);
            pixels[std::size_t(y) * kMarkPixels + std::size_t(x)] = Pack(c.WithAlpha(alpha));
        }
    return Texture::FromPixels(kMarkPixels, kMarkPixels, pixels);
}

struct Looks {
    Picture complete = Disc(kComplete);
    Picture current = Disc(kCurrent);
    Picture incomplete = Disc(kIncomplete);
};

// Painted once for the process: every scene load builds the screen again, and the discs never change.
// Never destroyed, as the textures may still be drawn or released while the process exits.
const Looks& SharedLooks() {
    static const Looks* looks = new Looks();
    return *looks;
}

// A UI object hanging from the top centre of its parent, `top` units down.
GameObject* TopRow(const std::string& name, Transform* parent, float top, Vector2 size) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    auto* rect = RectTransform::From(go->transform());
    rect->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    rect->SetPivot({0.5f, 1.f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0.f, -top});
    return go;
}

// A centred strip whose corner radius is half its height, giving round ends. With `fills` it is
// cut off horizontally from the left, so its visible part can grow with progress; otherwise it
// shows whole.
Image* Bar(GameObject* row, const char* name, float width, Color color, bool fills) {
    GameObject* go = GameObject::Create<RectTransform>(name, row->transform());
    PopupLayout::Place(go, {width, kBarHeight});
    auto* image = go->AddComponent<Image>();
    image->SetShape(Image::Shape::RoundedRect, kBarHeight * 0.5f);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    if (fills) {
        image->SetFillMethod(Image::FillMethod::Horizontal);
        image->SetFillOrigin(Image::FillOrigin::Left);
    }
    return image;
}

// `marks` marks along a bar that fills up to the current one.
template <class TMilestone>
TMilestone* Milestone(GameObject* row, int marks, const Looks& looks,
                      const std::shared_ptr<Game::IBattleProgress>& progress) {
    // The bar runs from the first mark's centre to the last one's: five marks give 4 * 112 = 448.
    // A single mark would give zero, so the width never drops below one spacing.
    const float width = kMarkSpacing * float(std::max(marks - 1, 1));
    Bar(row, "Track", width, kTrack, false);
    Image* fill = Bar(row, "ImgProgress", width, kFill, true);
    std::vector<Ref<Image>> images;
    for (int i = 0; i < marks; ++i) {
        GameObject* mark = GameObject::Create<RectTransform>("Mark" + std::to_string(i), row->transform());
        // Centres the marks on the row: three of them stand at -112, 0 and 112.
        PopupLayout::Place(mark, {kMark, kMark}, {(float(i) - float(marks - 1) * 0.5f) * kMarkSpacing, 0.f});
        auto* image = mark->AddComponent<Image>();
        image->SetRaycastTarget(false);
        images.emplace_back(image);
    }
    auto* milestone = row->AddComponent<TMilestone>();
    milestone->SetProgress(progress);
    milestone->SetImgMain(std::move(images));
    milestone->SetImgProgress(fill);
    milestone->SetTextures(looks.complete, looks.current, looks.incomplete);
    return milestone;
}

// The bar of a level with `waves` waves: a mark per wave, the boss marker past the last.
GameObject* WaveBar(GameObject* parent, int waves, const Looks& looks,
                    const std::shared_ptr<Game::IBattleProgress>& progress) {
    GameObject* bar = GameObject::Create<RectTransform>("Bar" + std::to_string(waves), parent->transform());
    PopupLayout::Place(bar, {kMarkSpacing * float(waves), kMark});
    auto* wave = Milestone<Game::BattleMilestoneWave>(bar, waves, looks, progress);
    GameObject* boss = GameObject::Create<RectTransform>("GoBoss", bar->transform());
    // The last mark's centre lies half a spacing inside the bar's end, so the boss marker's centre
    // is 56 + 40 = 96 past it. Less the half widths 28 and 48, a gap of 20 remains for any wave
    // count.
    PopupLayout::Place(boss, {96.f, 52.f}, {float(waves) * 0.5f * kMarkSpacing + 40.f, 0.f});
    auto* face = boss->AddComponent<Image>();
    face->SetShape(Image::Shape::RoundedRect, 18.f);
    face->SetColor(kBoss);
    face->SetRaycastTarget(false);
    PopupLayout::Label(boss, "TxtBoss", "BOSS", 30, {96.f, 52.f}, {})->SetBold(true);
    wave->SetGoBoss(boss);
    bar->SetActive(false);  // the battle start shows the one for the level's wave count
    return bar;
}

// A layer stretched over its parent, with the components of a UI group; callers hang their content
// on the returned group's transform.
Game::UIGroup* Group(const char* name, Transform* parent) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    RectTransform::From(go->transform())->Stretch();
    go->AddComponent<CanvasGroup>();
    return go->AddComponent<Game::UIGroup>();
}

}  // namespace

void BattleScreen::Build(Transform* canvas, const std::shared_ptr<Game::IBattleProgress>& progress) {
    const Looks& looks = SharedLooks();
    // BattleFlow finds "BattleGUI" and "BattleGUI/MainGroup/BattleMinestone" by path after this
    // call. Renaming either object would drop the offset below the counters or the wave counter
    // without an error.
    GameObject* root = GameObject::Create<RectTransform>("BattleGUI", canvas);
    RectTransform::From(root->transform())->Stretch();
    // Held until the whole tree is built and the components have their references; Release must
    // stay the last step.
    root->Hold();

    Game::UIGroup* main = Group("MainGroup", root->transform());
    GameObject* level = TopRow("BattleMilestone1", main->transform(), kLevelTop, {kMarkSpacing * s_levelMarks, kMark});
    Milestone<Game::BattleMilestone1>(level, s_levelMarks, looks, progress);

    GameObject* waves = TopRow("BattleMinestone", main->transform(), kWaveTop, {kMarkSpacing * s_maxWaves, kMark});
    std::vector<Ref<GameObject>> bars;
    // Bars are added in ascending order, so the one for n waves sits at index n - 1.
    for (int count = 1; count <= s_maxWaves; ++count) bars.emplace_back(WaveBar(waves, count, looks, progress));
    auto* choice = waves->AddComponent<Game::BattleMinestone>();
    choice->SetProgress(progress);
    choice->SetMilestones(std::move(bars));

    Text* text = PopupLayout::Label(main->gameObject(), "BattleText", "", 110, {900.f, 160.f}, {0.f, kBattleTextY});
    text->SetBold(true);
    text->SetOutline(CurrencyArt::kOutline, 8.f);
    text->gameObject()->AddComponent<Game::UITextLevel>();

    Game::UIGroup* boosters = Group("BoosterGroup", root->transform());
    BoosterGroup::Build(boosters->transform());
    BossWarningBanner::Build(root->transform());
    auto* gui = root->AddComponent<Game::BattleGUI>();
    gui->SetMainGroup(main);
    gui->SetBoosterGroup(boosters);
    gui->SetBattleText(text);
    root->Release();
}

}  // namespace Content
