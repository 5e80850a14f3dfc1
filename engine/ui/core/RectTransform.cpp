/*
 * Places UI rects by keeping two positions in step: the anchored position and the Transform's
 * localPosition. Sync reads outside moves back, Push writes the anchored position out, and
 * _pushedLocal records the last value both agreed on. Rect sizes are not stored but derived from
 * the parent chain on demand. Setters that alter the rect therefore Sync, call BeginRectChange,
 * change the field, and finish with EndRectChange, which places the children again.
 */
#include "engine/ui/core/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {
namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// Recurses up through rect(). Under a plain Transform, or none, the parent rect is empty, so the
// size is sizeDelta alone.
Rect RectTransform::parentRect() const {
    const RectTransform* p = From(parent());
    return p ? p->rect() : Rect{};
}

// The pivot fraction picks a point between the anchors. With a parent from x -100 to 100, anchors
// 0.25 and 0.75 and pivot 0, the reference is -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    return {pr.x + pr.width * (_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x),
            pr.y + pr.height * (_anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y)};
}

Rect RectTransform::RectIn(const Rect& pr) const {
    float w = pr.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x;
    float h = pr.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y;
    return {-_pivot.x * w, -_pivot.y * h, w, h};
}

// Const because getters need it, hence the mutable fields. It must run while the parent rect that
// the position was set against still holds, since the anchor reference is subtracted from it.
void RectTransform::Sync() const {
    if (!_placed) {
        const_cast<RectTransform*>(this)->Push();
        return;
    }
    Vector3 lp = localPosition();
    if (lp == _pushedLocal) return;
    Vector2 ref = AnchorReference(parentRect());
    _anchoredPosition = {lp.x - ref.x, lp.y - ref.y};
    _pushedLocal = lp;
}

void RectTransform::Push() {
    Vector3 lp = localPosition();
    Vector2 ref = AnchorReference(parentRect());
    Vector3 target{ref.x + _anchoredPosition.x, ref.y + _anchoredPosition.y, lp.z};
    _placed = true;
    // Recorded before the write, so a later Sync does not mistake it for an outside move. z is
    // passed through untouched.
    _pushedLocal = target;
    if (target != lp) SetLocalPosition(target);
}

// Saves outside moves of the children before the parent rect changes; afterwards they would be
// measured from the wrong reference. Only stretching children are descended into, as the others
// keep their size.
void RectTransform::BeginRectChange() {
    for (int i = 0; i < childCount(); ++i)
        if (RectTransform* c = From(GetChild(i))) {
            c->Sync();
            if (c->stretches()) c->BeginRectChange();
        }
}

void RectTransform::EndRectChange() {
    for (int i = 0; i < childCount(); ++i)
        if (RectTransform* c = From(GetChild(i))) {
            // The child is placed before its own children.
            c->Push();
            if (c->stretches()) c->EndRectChange();
        }
    LayoutRebuilder::MarkLayoutForRebuild(this);
    Canvas::InvalidateDrawLists();
}

void RectTransform::OnEnable() { Canvas::InvalidateDrawLists(); }
void RectTransform::OnDisable() { Canvas::InvalidateDrawLists(); }

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    _anchoredPosition = v;
    Push();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    Sync();
    BeginRectChange();
    _anchorMin = min;
    _anchorMax = max;
    Push();
    EndRectChange();
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, _anchorMax); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(_anchorMin, v); }

void RectTransform::SetPivot(Vector2 v) {
    if (v == _pivot) return;
    Sync();
    BeginRectChange();
    _pivot = v;
    Push();
    EndRectChange();
}

// No Push here: the anchor reference does not depend on sizeDelta, so the pivot stays where it is.
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == _sizeDelta) return;
    Sync();
    BeginRectChange();
    _sizeDelta = v;
    EndRectChange();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(_sizeDelta, _pivot); }

// Moves the lower-left corner and keeps the upper-right one. With pivot 0.5, position 0 and size
// 100, going from -50 to -70 gives position -10 and size 120, so offsetMax stays 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    Vector2 position = anchoredPosition() + Vector2::Scale(offset, Vector2::one() - _pivot);
    SetSizeDelta(_sizeDelta - offset);
    SetAnchoredPosition(position);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    Vector2 position = anchoredPosition() + Vector2::Scale(offset, _pivot);
    SetSizeDelta(_sizeDelta + offset);
    SetAnchoredPosition(position);
}

void RectTransform::Stretch(Vector2 offsetMin, Vector2 offsetMax) {
    SetAnchors({0.f, 0.f}, {1.f, 1.f});
    SetOffsetMin(offsetMin);
    SetOffsetMax(offsetMax);
}

void RectTransform::GetLocalCorners(std::array<Vector2, 4>& out) const {
    Rect r = rect();
    out = {Vector2{r.x, r.y}, Vector2{r.x, r.yMax()}, Vector2{r.xMax(), r.yMax()}, Vector2{r.xMax(), r.y}};
}

void RectTransform::GetWorldCorners(std::array<Vector2, 4>& out) const {
    GetLocalCorners(out);
    Affine2 m = localToCanvas();
    for (Vector2& p : out) p = m.Apply(p);
}

Rect RectTransform::canvasRect() const {
    std::array<Vector2, 4> c;
    GetWorldCorners(c);
    Vector2 lo = c[0], hi = c[0];
    for (Vector2 p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Affine2 RectTransform::LocalMatrix(const Transform& t) {
    Vector3 p = t.localPosition();
    Vector3 s = t.localScale();
    Quaternion q = t.localRotation();
    // Without rotation the axes keep their directions, so the scales go straight into the matrix.
    if (q == Quaternion::identity()) return {s.x, 0.f, 0.f, s.y, p.x, p.y};
    // A tilt about x or y (a card flip) shows as a squash: project the rotated axes onto the canvas.
    Vector3 ex = q * Vector3{s.x, 0.f, 0.f};
    Vector3 ey = q * Vector3{0.f, s.y, 0.f};
    return {ex.x, ex.y, ey.x, ey.y, p.x, p.y};
}

Affine2 RectTransform::localToCanvas() const {
    // The frame is the topmost canvas above, or the topmost rect transform when there is none.
    const RectTransform* frame = this;
    const RectTransform* canvasFrame = nullptr;
    // Does not stop at the first canvas, so a nested canvas never becomes the frame. The climb
    // ends at a plain Transform.
    for (const RectTransform* t = this; t; t = From(t->parent())) {
        frame = t;
        if (t->GetComponent<Canvas>()) canvasFrame = t;
    }
    if (canvasFrame) frame = canvasFrame;
    Affine2 m;
    // Each parent's matrix goes on the left, so the innermost applies first. The frame's own
    // matrix is left out because FrameToCanvas starts from its local space.
    for (const RectTransform* t = this; t != frame; t = From(t->parent())) m = t->localToParent() * m;
    return Canvas::FrameToCanvas(frame->rect()) * m;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = int(axis);
    Vector2 sd = _sizeDelta;
    Rect pr = parentRect();
    float parentSize = i == 0 ? pr.width : pr.height;
    // For size 150 in a parent 200 wide with anchors half the width apart, sizeDelta becomes 150 -
    // 100 = 50.
    At(sd, i) = size - parentSize * (At(_anchorMax, i) - At(_anchorMin, i));
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.f : 0.f;
    Vector2 min = _anchorMin, max = _anchorMax;
    At(min, axis) = anchor;
    At(max, axis) = anchor;
    SetAnchors(min, max);
    Vector2 sd = _sizeDelta;
    At(sd, axis) = size;
    SetSizeDelta(sd);
    Vector2 position = anchoredPosition();
    float pivot = At(_pivot, axis);
    // The position is the pivot's, so the part of the size between pivot and edge is added. Right
    // edge, inset 10, size 100, pivot 0.5: -10 - 50 = -60.
    At(position, axis) = end ? -inset - size * (1.f - pivot) : inset + size * pivot;
    SetAnchoredPosition(position);
}

// Comparing localPosition with the last pushed value tells which placement the reparenting
// preserved.
void RectTransform::OnParentChanged() {
    Vector3 lp = localPosition();
    if (!_placed || lp == _pushedLocal) {
        // The local values were kept: keep the anchored layout, now inside the new parent.
        Push();
    } else {
        // The world placement was kept: read it back as an anchored position.
        Vector2 ref = AnchorReference(parentRect());
        _anchoredPosition = {lp.x - ref.x, lp.y - ref.y};
        _pushedLocal = lp;
    }
    // A stretching rect may have a new size in its new parent; the children follow it.
    BeginRectChange();
    EndRectChange();
}

}  // namespace Engine
