#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/events/IRaycaster.h"
#include "engine/render/Affine2.h"

namespace Engine {

class Graphic;
class RectTransform;

// A screen-space overlay: the root of a UI tree, drawn after the world. Its rect is the reference
// canvas (CanvasScaling::kReferenceSize units, fitted into the screen with letterboxing), so
// canvas units are the same on every screen: origin top-left, y down.
//
// It draws its subtree in hierarchy order (an object, then its children in sibling order) and
// answers the event system's raycasts with the graphics under a point, last drawn first. Canvases
// draw by ascending sort order, among equals in the order they were enabled; a canvas
// inside another canvas is simply part of it.
class Canvas : public Component, public IRaycaster {
public:
    int sortOrder() const override { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    std::uint64_t drawRank() const override { return _rank; }
    bool isRootCanvas() const;

    void Raycast(Vector2 canvasPosition, std::vector<RaycastResult>& out) override;

    // Screen pixels per canvas unit, and the conversions (screen = the render target, in pixels).
    static float scaleFactor();
    static Vector2 CanvasToScreenPoint(Vector2 canvasPoint);
    static Vector2 ScreenToCanvasPoint(Vector2 screenPoint);
    // Maps the local space of a rect (y-up, origin at its pivot) whose rect is `frame` to canvas
    // space (origin at the frame's top-left, y down).
    static Affine2 FrameToCanvas(const Rect& frame);

    // The enabled root canvases in draw order.
    static void GetRootCanvases(std::vector<Canvas*>& out);
    // Brings layouts up to date and draws every root canvas; the render pipeline's overlay.
    static void DrawAll();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Node {
        enum class Kind : std::uint8_t { Graphic, PushClip, PopClip };
        Kind kind;
        bool clipped;         // Graphic: inside a mask
        bool blocksRaycasts;  // Graphic: no canvas group above lets raycasts through
        float alpha;
        Graphic* graphic;     // valid for the call that collected it
        Affine2 toCanvas;
        Rect clip;            // canvas space; Graphic: the masks' intersection, PushClip: the new clip
    };
    struct WalkState {
        float alpha = 1.f;
        bool blocksRaycasts = true;
        bool clipped = false;
        Rect clip;
    };

    void FitRootRect();
    // Flattens the subtree into _nodes in draw order.
    void Collect();
    void CollectNode(RectTransform& rt, const Affine2& toCanvas, WalkState state);
    void Draw();

    int _sortOrder = 0;
    std::uint64_t _rank = 0;
    std::vector<Node> _nodes;

    static inline std::vector<Canvas*> s_enabled;
    static inline std::uint64_t s_nextRank = 0;
};

}  // namespace Engine
