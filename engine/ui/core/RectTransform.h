#pragma once

#include <array>
#include <typeinfo>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Affine2.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class RectMask2D;

// The transform of a UI object: a rectangle placed relative to its parent's rectangle, with the
// mainstream engine's semantics. The local space is y-up with its origin at the pivot; anchors and
// pivot are fractions of the parent rect / own rect measured from the bottom-left corner, and the
// rect stretches along an axis where anchorMin != anchorMax. anchoredPosition is the pivot's offset
// from the anchor reference point, sizeDelta the size beyond the anchors' span.
//
// Canvas space (what GetWorldCorners, the event system and automation use) is the canvas's
// reference rect with its origin at the top-left and y down.
//
// The base Transform's localPosition stays in step (the pivot's position in the parent's rect
// space), so position tweens on the Transform move UI too: a changed localPosition is read back
// into anchoredPosition.
class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // `t` as a rect transform, or nullptr when it is a plain Transform (or null). The class is
    // final: comparing the dynamic type is enough, and far cheaper than a dynamic_cast in the
    // canvas walk.
    static RectTransform* From(Transform* t) {
        return t && typeid(*t) == typeid(RectTransform) ? static_cast<RectTransform*>(t) : nullptr;
    }
    static const RectTransform* From(const Transform* t) {
        return t && typeid(*t) == typeid(RectTransform) ? static_cast<const RectTransform*>(t) : nullptr;
    }

    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v);
    // Lower-left / upper-right corner relative to the lower-left / upper-right anchor.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);
    // Fills the parent: anchors on its corners, own corners `offsetMin` / `offsetMax` from them.
    void Stretch(Vector2 offsetMin = {}, Vector2 offsetMax = {});

    // In local space: x, y is the lower-left corner relative to the pivot.
    Rect rect() const { return RectIn(parentRect()); }
    // The same, given the parent's rect (a walk down the tree has it; rect() walks up for it).
    Rect RectIn(const Rect& parentRect) const;
    // Lower-left, upper-left, upper-right, lower-right in local space.
    void GetLocalCorners(std::array<Vector2, 4>& out) const;
    // The same corners in canvas space (top-left origin, y down) of the canvas above; without a
    // canvas, of the topmost rect transform above.
    void GetWorldCorners(std::array<Vector2, 4>& out) const;
    // Axis-aligned bounds of the world corners, in canvas space.
    Rect canvasRect() const;
    // Maps this rect's local space to canvas space.
    Affine2 localToCanvas() const;
    // Maps local space to the parent's local space (rotation and scale about the pivot).
    Affine2 localToParent() const {
        Sync();
        return LocalMatrix(*this);
    }
    // The same from a transform's local values alone (what the canvas re-reads when things move).
    static Affine2 LocalMatrix(const Transform& t);

    // The UI components registered on this object (one of each kind), or nullptr.
    Graphic* graphic() const { return _graphic; }
    CanvasGroup* canvasGroup() const { return _canvasGroup; }
    RectMask2D* mask() const { return _mask; }

    // Sets the size along an axis whatever the anchors (sizeDelta absorbs the anchors' span).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, `inset` away from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class Graphic;
    friend class CanvasGroup;
    friend class RectMask2D;
    friend class Canvas;

    Rect parentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    bool stretches() const { return _anchorMin.x != _anchorMax.x || _anchorMin.y != _anchorMax.y; }
    // Reads a localPosition someone else set back into anchoredPosition; places a new transform.
    void Sync() const;
    // Writes localPosition from anchoredPosition.
    void Push();
    // Around a change of this rect: children (and stretching grandchildren) keep their anchored
    // positions relative to it.
    void BeginRectChange();
    void EndRectChange();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.f, 100.f};
    mutable Vector2 _anchoredPosition{};
    mutable Vector3 _pushedLocal{};
    mutable bool _placed = false;

    // The UI components on this object the canvas walk needs without a component search.
    Graphic* _graphic = nullptr;
    CanvasGroup* _canvasGroup = nullptr;
    RectMask2D* _mask = nullptr;
};

}  // namespace Engine
