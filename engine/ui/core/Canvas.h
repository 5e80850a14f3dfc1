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

    // Something that shapes what canvases draw or hit changed (an activation, a rect, a group):
    // their flattened trees are collected again before next use. Transform moves and sibling
    // reorders are seen without it.
    static void InvalidateDrawLists() { ++s_generation; }
    static std::uint64_t generation() { return s_generation; }

    // The enabled root canvases in draw order.
    static void GetRootCanvases(std::vector<Canvas*>& out);
    // Brings layouts up to date and draws every root canvas; the render pipeline's overlay.
    static void DrawAll();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Every active rect of the tree, parents before children, with where it lands on the canvas.
    struct Xform {
        RectTransform* rect;
        int parent;  // index in _xforms; -1 for the canvas itself
        Affine2 toCanvas;
        Rect local;  // its rect in its own space
    };
    // What is drawn, in order: graphics and the pushes and pops of mask clips.
    struct Node {
        enum class Kind : std::uint8_t { Graphic, PushClip, PopClip };
        Kind kind;
        bool raycastable;     // Graphic: a raycast target, and no canvas group above lets raycasts through
        float alpha;          // Graphic: the canvas groups' product
        int xform;
        int clipNode;         // the PushClip node whose clip holds this one, -1 for none
        Graphic* graphic;     // valid while the collected tree is
        Rect clip;            // PushClip: canvas space, intersected with the enclosing clip;
                              // Graphic: its bounds in canvas space, for a quick raycast reject
    };
    struct WalkState {
        float alpha = 1.f;
        bool blocksRaycasts = true;
        int clipNode = -1;
    };

    void FitRootRect();
    // Brings _xforms and _nodes up to date: the whole walk when something shaped the tree, only
    // the geometry when transforms merely moved, nothing when neither.
    void Collect();
    void CollectNode(RectTransform& rt, int parent, WalkState state);
    // Where every rect lands; `moved` when only transforms changed, so rect sizes did not.
    void UpdateGeometry(bool moved);
    const Rect* ClipOf(const Node& n) const { return n.clipNode >= 0 ? &_nodes[std::size_t(n.clipNode)].clip : nullptr; }
    void Draw();

    int _sortOrder = 0;
    std::uint64_t _rank = 0;
    std::vector<Xform> _xforms;
    std::vector<Node> _nodes;
    int _graphicCount = 0;
    std::uint64_t _collectedGeneration = 0;
    std::uint64_t _collectedTransforms = 0;
    std::uint64_t _collectedSiblingOrders = 0;

    static inline std::vector<Canvas*> s_enabled;
    static inline std::uint64_t s_nextRank = 0;
    static inline std::uint64_t s_generation = 1;
};

}  // namespace Engine
