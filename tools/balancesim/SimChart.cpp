/*
 * Renders the sweep and the campaign as two stacked panels on a headless window and captures that
 * window to a file. Bars, lines and dots gather in one ShapeBuilder passed from function to
 * function and reach the canvas only at a flush, while labels go to the text renderer by
 * themselves. The order of flushes therefore decides what lies on top: panel fills first, then the
 * sweep, then the campaign. The window has to exist before the first draw call and stay alive
 * until the capture.
 */
#include "tools/balancesim/SimChart.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/Graphics.h"
#include "engine/render/ShapeBuilder.h"
#include "engine/render/Window.h"
#include "engine/text/TextRenderer.h"

namespace Tools {

using Engine::Color;
using Engine::Graphics;
using Engine::Rect;
using Engine::Vector2;

namespace {

constexpr int kWidth = 1400;
constexpr int kHeight = 1000;
// Axis labels and titles sit outside these rectangles. The sweep's axis title ends at y 504 and
// the campaign's heading starts at 530, so moving or growing a panel must keep that gap.
constexpr Rect kSweepPanel{90.f, 90.f, 1220.f, 360.f};
constexpr Rect kCampaignPanel{90.f, 590.f, 1220.f, 340.f};
// Both limits count as inside: 2 wins of 5 and 19 of 20 are green. The panel heading spells the
// band out as text, so change it together with these.
constexpr float kBandLow = 0.40f;
constexpr float kBandHigh = 0.95f;

const Color kBackground{0.09f, 0.10f, 0.13f};
const Color kPanel{0.14f, 0.15f, 0.19f};
const Color kGrid{0.30f, 0.32f, 0.38f};
const Color kInBand{0.30f, 0.75f, 0.38f};
const Color kOutOfBand{0.88f, 0.30f, 0.28f};
const Color kCoins{0.98f, 0.78f, 0.22f};
const Color kLevel{0.35f, 0.65f, 0.98f};

void Label(const std::string& text, Rect rect, int size, Color color, Engine::TextAlign align = Engine::TextAlign::Left) {
    Engine::TextStyle style;
    style.fontSize = size;
    style.color = color;
    style.align = align;
    style.verticalAlign = Engine::TextVerticalAlign::Middle;
    Engine::TextRenderer::Draw(text, style, rect, Color::white(), false);
}

void Flush(Engine::ShapeBuilder& shapes) {
    Graphics::DrawTriangles(shapes.vertices(), shapes.indices());
    // Without this the next flush would draw the same shapes again, over whatever came between.
    shapes.Clear();
}

// Fraction 0 is the panel's bottom edge and 1 its top, as y grows downwards: 0.25 on the sweep
// panel gives 450 - 90 = 360.
void HorizontalLine(Engine::ShapeBuilder& shapes, const Rect& panel, float fraction, Color color, float width) {
    const float y = panel.yMax() - fraction * panel.height;
    shapes.Line({panel.x, y}, {panel.xMax(), y}, width, color);
}

void SweepPanel(Engine::ShapeBuilder& shapes, const std::vector<SweepLevel>& levels) {
    const Rect& p = kSweepPanel;
    Label("Win rate per level (bars, 40-95 % band) and coins per battle (line)", {p.x, p.y - 60.f, p.width, 40.f}, 28,
          Color::white());
    for (float f : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
        HorizontalLine(shapes, p, f, kGrid, 1.f);
        char text[16];
        std::snprintf(text, sizeof text, "%d%%", int(f * 100.f + 0.5f));
        // The box is 24 high and starts 12 above the grid line, so the middle-aligned text centres
        // on the line.
        Label(text, {p.x - 80.f, p.yMax() - f * p.height - 12.f, 70.f, 24.f}, 18, kGrid, Engine::TextAlign::Right);
    }
    HorizontalLine(shapes, p, kBandLow, kInBand * 0.7f + kPanel * 0.3f, 2.f);
    HorizontalLine(shapes, p, kBandHigh, kInBand * 0.7f + kPanel * 0.3f, 2.f);
    if (levels.empty()) {
        Label("no sweep in this run", p, 24, kGrid, Engine::TextAlign::Center);
        return;
    }
    const float slot = p.width / float(levels.size());
    // Starting at 1 keeps the division below valid when no level paid anything. The best paid
    // level touches the panel's top: with rewards of 50 and 200, the 50 sits a quarter of the way
    // up.
    float maxCoins = 1.f;
    for (const SweepLevel& l : levels) maxCoins = std::max(maxCoins, l.meanReward);
    std::vector<Vector2> coins;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const SweepLevel& l = levels[i];
        const float rate = l.winRate();
        const float x = p.x + slot * float(i);
        // A level without a win still gets a bar two pixels high, so its red mark stays visible.
        const float h = std::max(2.f, rate * p.height);
        const bool inBand = rate >= kBandLow && rate <= kBandHigh;
        shapes.RoundedRect({x + slot * 0.15f, p.yMax() - h, slot * 0.7f, h}, 2.f, inBand ? kInBand : kOutOfBand);
        coins.push_back({x + slot * 0.5f, p.yMax() - l.meanReward / maxCoins * p.height});
        // Up to 20 levels are all numbered. Beyond that only the first and the multiples of 5 are,
        // so a sweep of 3 to 40 shows 3, 5, 10 and so on.
        const bool labelled = levels.size() <= 20 || l.level % 5 == 0 || i == 0;
        if (labelled)
            Label(std::to_string(l.level), {x - 10.f, p.yMax() + 6.f, slot + 20.f, 24.f}, 18, Color::white(),
                  Engine::TextAlign::Center);
    }
    // A single level has no line to draw and shows as a dot alone.
    if (coins.size() > 1) shapes.Polyline(coins, 3.f, kCoins);
    for (Vector2 c : coins) shapes.Circle(c, 4.f, kCoins);
    char text[64];
    std::snprintf(text, sizeof text, "coins max %.0f", maxCoins);
    Label(text, {p.xMax() - 300.f, p.y - 24.f, 300.f, 24.f}, 20, kCoins, Engine::TextAlign::Right);
    Label("level", {p.x, p.yMax() + 30.f, p.width, 24.f}, 18, kGrid, Engine::TextAlign::Center);
}

void CampaignPanel(Engine::ShapeBuilder& shapes, const CampaignResult* campaign) {
    const Rect& p = kCampaignPanel;
    Label("Campaign: level before each battle (red: a lost battle)", {p.x, p.y - 60.f, p.width, 40.f}, 28, Color::white());
    if (!campaign || campaign->battles.empty()) {
        Label("no campaign in this run", p, 24, kGrid, Engine::TextAlign::Center);
        return;
    }
    const auto& battles = campaign->battles;
    int top = 10;
    for (const CampaignBattle& b : battles) top = std::max(top, b.levelAfter);
    // Rounds up to a full ten so the top grid line falls on the panel's edge: 23 becomes 30, 20
    // stays 20.
    top = (top + 9) / 10 * 10;
    for (int level = 0; level <= top; level += 10) {
        const float f = float(level) / float(top);
        HorizontalLine(shapes, p, f, kGrid, 1.f);
        Label(std::to_string(level), {p.x - 80.f, p.yMax() - f * p.height - 12.f, 70.f, 24.f}, 18, kGrid,
              Engine::TextAlign::Right);
    }
    const float step = p.width / float(battles.size());
    std::vector<Vector2> line;
    for (std::size_t i = 0; i < battles.size(); ++i) {
        // Each point stands in the middle of its battle's share of the width: with 4 battles the
        // step is 305 and the first point is at 242.5.
        const float x = p.x + step * (float(i) + 0.5f);
        line.push_back({x, p.yMax() - float(battles[i].level) / float(top) * p.height});
    }
    if (line.size() > 1) shapes.Polyline(line, 3.f, kLevel);
    for (std::size_t i = 0; i < battles.size(); ++i)
        shapes.Circle(line[i], battles[i].outcome.win ? 3.f : 5.f, battles[i].outcome.win ? kLevel : kOutOfBand);
    // The stride thins the numbers out: 55 battles are labelled every 5th. Below 10 battles the
    // division gives 0, and without the lower bound of 1 the loop would not advance.
    for (std::size_t i = 0; i < battles.size(); i += std::max<std::size_t>(1, battles.size() / 10))
        Label(std::to_string(i + 1), {line[i].x - 30.f, p.yMax() + 6.f, 60.f, 24.f}, 18, Color::white(),
              Engine::TextAlign::Center);
    Label("battle", {p.x, p.yMax() + 30.f, p.width, 24.f}, 18, kGrid, Engine::TextAlign::Center);
}

}  // namespace

bool SimChart::Write(const std::string& path, const std::vector<SweepLevel>* levels, const CampaignResult* campaign) {
    auto window = Engine::Window::Create({.width = kWidth, .height = kHeight, .headless = true, .highDpi = false});
    if (!window) return false;
    Graphics::Clear(kBackground);
    Engine::ShapeBuilder shapes;
    shapes.RoundedRect(kSweepPanel, 6.f, kPanel);
    shapes.RoundedRect(kCampaignPanel, 6.f, kPanel);
    Flush(shapes);
    SweepPanel(shapes, levels ? *levels : std::vector<SweepLevel>{});
    Flush(shapes);
    CampaignPanel(shapes, campaign);
    Flush(shapes);
    return window->Capture(path, false);
}

}  // namespace Tools
