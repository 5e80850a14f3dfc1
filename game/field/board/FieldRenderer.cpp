/*
 * Chooses the battle background from the level index at start, and fades out the grid when a
 * battle begins. The fade is held in one tween, which is stopped before a new one starts and when
 * the component is destroyed.
 */
#include "game/field/board/FieldRenderer.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/tween/ease/Ease.h"
#include "framework/events/StaticBus.h"
#include "game/core/data/DataBattle.h"

namespace Game {

using Quorix::Framework::StaticBus;

namespace {
constexpr float kGridFadeDuration = 0.3f;
}  // namespace

void FieldRenderer::Awake() {
    StaticBus<EventBattleInit>::Subscribe(this, &FieldRenderer::StaticBus_BattleInit);
}

void FieldRenderer::OnDestroy() {
    StaticBus<EventBattleInit>::Unsubscribe(this, &FieldRenderer::StaticBus_BattleInit);
    _tween.Kill();
}

const Engine::LazyTexture* FieldRenderer::BackgroundFor(int levelIndex) const {
    if (_sprBackgrounds.empty()) return nullptr;
    // Each picture lasts for a run of levels, then the list repeats. With a cycle of 3 and 4
    // pictures, index 7 gives 7 / 3 = 2, and index 13 gives 4 % 4 = 0. A cycle below 1 counts as
    // 1, which avoids dividing by zero.
    const int cycle = std::max(_loopCycleCount, 1);
    const int count = static_cast<int>(_sprBackgrounds.size());
    return &_sprBackgrounds[static_cast<std::size_t>(std::max(levelIndex, 0) / cycle % count)];
}

void FieldRenderer::Start() {
    const auto* picture = BackgroundFor(DataBattle::index().value());
    if (picture && _background) _background->SetTexture(picture->get());
}

void FieldRenderer::StaticBus_BattleInit(const EventBattleInit&) {
    _tween.Kill();
    Engine::SpriteRenderer* grid = _grid.get();
    if (!grid) return;
    // The fade starts from the grid's current alpha. Both lambdas hold a bare pointer, so the
    // tween is linked to the grid.
    _tween = Engine::Tweens::To([grid] { return grid->color().a; },
                                [grid](float alpha) { grid->SetColor(grid->color().WithAlpha(alpha)); }, 0.f,
                                kGridFadeDuration)
                 .SetEase(Engine::Ease::OutSine)
                 .SetLink(*grid);
}

}  // namespace Game
