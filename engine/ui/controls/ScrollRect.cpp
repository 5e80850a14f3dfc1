/*
 * Moves a content rect inside a view rect by dragging, gliding and springing. The drag handlers
 * place the content straight from the pointer, while LateUpdate() measures the drag speed, plays
 * the glide or spring after release and tells the listeners. They share the cached view and
 * content bounds, which UpdateBounds() must refresh before CalculateOffset() reads them.
 */
#include "engine/ui/controls/ScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {
namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far a drag past the edge actually moves the content: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // The result stays below viewSize however far the drag goes. With a view of 400, a drag 100
    // past the edge gives 100 * 0.55 / 400 = 0.1375, and (1 - 1 / 1.1375) * 400 is about 48.
    return (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize *
           (overStretching < 0.f ? -1.f : 1.f);
}

// A critically damped spring towards `target` (the mainstream engine's SmoothDamp, no speed cap).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0.f) == (out > target)) {  // overshot
        out = target;
        velocity = 0.f;
    }
    return out;
}

}  // namespace

// Null when no viewport is set and the object has no RectTransform, so callers check it first.
RectTransform* ScrollRect::viewRect() const {
    RectTransform* v = _viewport.get();
    return v ? v : RectTransform::From(transform());
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    _viewport = viewport;
    EnsureMask();
}

void ScrollRect::EnsureMask() {
    RectTransform* view = viewRect();
    if (view && !view->gameObject()->GetComponent<RectMask2D>()) view->gameObject()->AddComponent<RectMask2D>();
}

void ScrollRect::Awake() { EnsureMask(); }

// Without this, a list disabled in mid-drag or mid-glide would carry on when enabled again.
void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {};
}

void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    RectTransform* content = _content.get();
    if (!view) return;
    Rect vr = view->rect();
    _viewBounds = {{vr.x, vr.y}, {vr.xMax(), vr.yMax()}};
    if (!content) {
        _contentBounds = {};
        return;
    }
    std::array<Vector2, 4> corners;
    content->GetLocalCorners(corners);
    // Content local space to canvas space, then into the view's local space. The box is taken over
    // all four corners because the content may be turned or scaled against the view.
    Affine2 toView = view->localToCanvas().Inverse() * content->localToCanvas();
    Bounds b{toView.Apply(corners[0]), toView.Apply(corners[0])};
    for (Vector2 c : corners) {
        Vector2 p = toView.Apply(c);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view behaves as if it filled it, placed by its pivot.
    Vector2 excess = _viewBounds.size() - b.size();
    Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float e = At(excess, axis);
        if (e <= 0.f) continue;
        // Widens the box to the view's size on the side away from the pivot. For a view of 0..500
        // and content at 300..500 with pivot 1, e is 300 and the centre goes from 400 to 250,
        // giving 0..500: top-aligned content that already touches the top needs no correction.
        float centre = (At(b.min, axis) + At(b.max, axis)) * 0.5f - e * (At(pivot, axis) - 0.5f);
        float half = At(_viewBounds.size(), axis) * 0.5f;
        At(b.min, axis) = centre - half;
        At(b.max, axis) = centre + half;
    }
    _contentBounds = b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? _horizontal : _vertical)) continue;
        float min = At(_contentBounds.min, axis) + At(delta, axis);
        float max = At(_contentBounds.max, axis) + At(delta, axis);
        float minOffset = At(_viewBounds.min, axis) - min;
        float maxOffset = At(_viewBounds.max, axis) - max;
        // A gap at the low edge gives a negative offset: view 0..500 and content 20..1020 give
        // -20. Content bounds are at least as large as the view, so both edges cannot show a real
        // gap at once; the tolerance ignores rounding noise.
        if (minOffset < -0.001f)
            At(offset, axis) = minOffset;
        else if (maxOffset > 0.001f)
            At(offset, axis) = maxOffset;
    }
    return offset;
}

// Axes that are switched off keep their current position. The content must exist, and the bounds
// are refreshed after a move so that later steps in the same frame see it.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = _content.get();
    Vector2 current = content->anchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

Vector2 ScrollRect::LocalCursor(const PointerEventData& e) const {
    return viewRect()->localToCanvas().Inverse().Apply(e.position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!_content || !viewRect()) return;
    UpdateBounds();
    _pointerStartLocalCursor = LocalCursor(e);
    _contentStartPosition = _content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || !_content || !viewRect()) return;
    UpdateBounds();
    // Measured from where the drag began, not summed from frame to frame, so the content stays
    // under the finger after being held at an edge.
    Vector2 position = _contentStartPosition + (LocalCursor(e) - _pointerStartLocalCursor);
    Vector2 offset = CalculateOffset(position - _content->anchoredPosition());
    // Brings the content back to the edge, which is all that Clamped needs. Elastic then lets it
    // out again by the damped amount: 100 too far in a view of 400 ends about 48 past the edge.
    position += offset;
    if (_movementType == MovementType::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (At(offset, axis) != 0.f)
                At(position, axis) -= RubberDelta(At(offset, axis), At(_viewBounds.size(), axis));
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.get();
    if (!content || !viewRect()) return;
    // Pending layout changes can resize the content, so they are settled before the bounds are
    // read.
    LayoutRebuilder::RebuildDirty();
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    // The drag speed below is divided by dt.
    if (dt <= 0.f) return;
    Vector2 offset = CalculateOffset({});
    if (!_dragging && (offset != Vector2{} || _velocity != Vector2{})) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(_velocity, axis);
            if (_movementType == MovementType::Elastic && At(offset, axis) != 0.f) {
                float p = At(position, axis);
                At(position, axis) = SmoothDamp(p, p + At(offset, axis), v, _elasticity, dt);
                if (std::fabs(v) < 1.f) v = 0.f;
            } else if (_inertia) {
                // The power makes the slowdown independent of the frame rate: at 0.135, a speed of
                // 1000 is about 967 after 1/60 s and 135 after a full second.
                v *= std::pow(_decelerationRate, dt);
                if (std::fabs(v) < 1.f) v = 0.f;
                At(position, axis) += v * dt;
            } else {
                v = 0.f;
            }
        }
        // Corrects the planned position before it is applied, so clamped content is not shown past
        // the edge.
        if (_movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia) {
        Vector2 measured = (content->anchoredPosition() - _prevPosition) / dt;
        // Moves a share of the way to the measured speed, 20% at dt 0.02, which evens out jerky
        // input and lets the speed die down when the finger rests before release.
        _velocity = Vector2::Lerp(_velocity, measured, dt * 10.f);
    }
    if (_viewBounds != _prevViewBounds || _contentBounds != _prevContentBounds || content->anchoredPosition() != _prevPosition) {
        // Stored before the listeners run, so content moved by a listener counts as a change next
        // frame.
        _prevViewBounds = _viewBounds;
        _prevContentBounds = _contentBounds;
        _prevPosition = content->anchoredPosition();
        _onValueChanged.Invoke(normalizedPosition());
    }
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    UpdateBounds();
    float content = At(_contentBounds.size(), axis), view = At(_viewBounds.size(), axis);
    if (content <= view || Mathf::Approximately(content, view))
        return At(_viewBounds.min, axis) > At(_contentBounds.min, axis) ? 1.f : 0.f;
    // The hidden part below or left of the view over all that is hidden: content 1000, view 400
    // and a content edge 150 below the view's give 150 / 600 = 0.25.
    return (At(_viewBounds.min, axis) - At(_contentBounds.min, axis)) / (content - view);
}

float ScrollRect::horizontalNormalizedPosition() const { return _content && viewRect() ? NormalizedOnAxis(0) : 0.f; }
float ScrollRect::verticalNormalizedPosition() const { return _content && viewRect() ? NormalizedOnAxis(1) : 0.f; }

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPositionOnAxis(p.x, 0);
    SetNormalizedPositionOnAxis(p.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* content = _content.get();
    if (!content || !viewRect()) return;
    LayoutRebuilder::RebuildDirty();
    UpdateBounds();
    float hidden = At(_contentBounds.size(), axis) - At(_viewBounds.size(), axis);
    // The reverse of NormalizedOnAxis(): value 0.25 with 600 hidden puts the content's low edge
    // 150 below the view's. The value is not clamped, and the axis moves even when dragging along
    // it is switched off.
    float contentMin = At(_viewBounds.min, axis) - value * hidden;
    Vector2 position = content->anchoredPosition();
    float target = At(position, axis) + contentMin - At(_contentBounds.min, axis);
    if (std::fabs(At(position, axis) - target) <= 0.01f) return;
    At(position, axis) = target;
    content->SetAnchoredPosition(position);
    At(_velocity, axis) = 0.f;
    UpdateBounds();
}

}  // namespace Engine
