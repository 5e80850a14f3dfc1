/*
 * Covers the canvas except for one hole by laying four panes around it. Show clamps the hole,
 * derives the panes from its edges and hands each to Place, which turns top-left, y-down
 * coordinates into rect transforms. The last hole is remembered, so a repeated call with the same
 * one does no work.
 */
#include "game/meta/tutorial/TutorialCover.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Game {

void TutorialCover::SetPanes(std::array<Engine::RectTransform*, 4> panes) {
    for (std::size_t i = 0; i < panes.size(); ++i) _panes[i] = panes[i];
}

void TutorialCover::Place(Engine::RectTransform* pane, float x, float y, float width, float height) {
    if (!pane) return;
    pane->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    pane->SetPivot({0.f, 1.f});
    // With anchors and pivot at the top left this is the pane's top-left corner; y is negated
    // because anchored positions grow upwards.
    pane->SetAnchoredPosition({x, -y});
    pane->SetSizeDelta({std::max(width, 0.f), std::max(height, 0.f)});
}

void TutorialCover::Show(const Engine::Rect& hole) {
    const bool shown = isShown();
    // The hole alone is not enough to skip: after Hide, the same hole must still activate the
    // object again.
    if (shown && hole == _hole) return;
    if (!shown) {
        cachedGameObject()->SetActive(true);
        // Over the home screen; the hand keeps itself above the cover.
        cachedTransform()->SetAsLastSibling();
    }
    _hole = hole;
    const auto* self = Engine::RectTransform::From(cachedTransform());
    const Engine::Rect screen = self ? self->rect() : Engine::Rect{};
    const float w = screen.width, h = screen.height;
    // Panes reach well past the canvas, so a taller screen than the reference has no uncovered edge.
    const float pad = std::max(w, h);
    // Each far edge is clamped from its near edge upwards, so no pane gets a negative height or
    // width from a hole lying off the canvas.
    const float left = std::clamp(hole.x, -pad, w + pad), right = std::clamp(hole.xMax(), left, w + pad);
    const float top = std::clamp(hole.y, -pad, h + pad), bottom = std::clamp(hole.yMax(), top, h + pad);
    // The top and bottom panes span the full padded width and the side panes fill only the band
    // between them. On a 1000 by 2000 canvas pad is 2000; a hole at x 100, y 200, sized 300 by
    // 400, gives a top pane of 5000 by 2200 and a left pane of 2100 by 400.
    Place(_panes[0].get(), -pad, -pad, w + 2.f * pad, top + pad);
    Place(_panes[1].get(), -pad, bottom, w + 2.f * pad, h + pad - bottom);
    Place(_panes[2].get(), -pad, top, left + pad, bottom - top);
    Place(_panes[3].get(), right, top, w + pad - right, bottom - top);
}

void TutorialCover::Hide() { cachedGameObject()->SetActive(false); }

bool TutorialCover::isShown() const { return gameObject()->activeSelf(); }

}  // namespace Game
