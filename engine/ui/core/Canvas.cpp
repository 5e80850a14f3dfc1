/*
 * Draws and hit-tests the rect tree under a root canvas. Collect() flattens the tree into a list
 * of transforms, parents first, and a list of graphics and clip pushes and pops in draw order, and
 * redoes this only when change counters differ. Draw() walks the nodes forwards and Raycast()
 * walks them backwards, so what is drawn last is hit first. A canvas inside another enabled canvas
 * keeps empty lists, as the root's walk already covers its rects.
 */
#include "engine/ui/core/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/CanvasScaling.h"
#include "engine/input/events/EventSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/world/RenderPipeline.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {
namespace {

// The upright box around the mapped rect; all four corners are needed because the matrix may
// rotate or flip it.
Rect Bounds(const Affine2& m, const Rect& r) {
    Vector2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
                    m.Apply({r.xMax(), r.y})};
    Vector2 lo = c[0], hi = c[0];
    for (Vector2 p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rects that do not meet give a size of zero, not a negative one: 0..100 and 150..200 give
    // width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Affine2 CanvasToScreen(const CanvasScaling& s) {
    // Scales first, then shifts: at scale 2 and offset (10, 0), the point (5, 5) lands on (20,
    // 10).
    return Affine2::Translate(s.offset) * Affine2::Scale({s.scale, s.scale});
}

}  // namespace

bool Canvas::isRootCanvas() const {
    // Looks at all ancestors, not just the parent. Disabled canvases do not count, so an inner
    // canvas becomes a root while the outer one is off.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return false;
    return true;
}

float Canvas::scaleFactor() { return CanvasScaling::Current().scale; }
Vector2 Canvas::CanvasToScreenPoint(Vector2 p) { return CanvasScaling::Current().CanvasToScreen(p); }
Vector2 Canvas::ScreenToCanvasPoint(Vector2 p) { return CanvasScaling::Current().ScreenToCanvas(p); }

// Moves the origin to the frame's top-left corner and turns y downwards. With frame.x -960 and
// yMax 540, (-960, 540) becomes (0, 0) and (960, -540) becomes (1920, 1080).
Affine2 Canvas::FrameToCanvas(const Rect& frame) { return {1.f, 0.f, 0.f, -1.f, -frame.x, frame.yMax()}; }

void Canvas::GetRootCanvases(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : s_enabled)
        if (c->isRootCanvas()) out.push_back(c);
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        // Equal sort orders fall back to the rank, so the canvas enabled later is drawn later, on
        // top.
        return a->_sortOrder != b->_sortOrder ? a->_sortOrder < b->_sortOrder : a->_rank < b->_rank;
    });
}

void Canvas::Awake() {
    if (!RectTransform::From(transform())) {
        Log::Error("Canvas on '" + name() + "' needs a RectTransform; it draws nothing");
        return;
    }
    FitRootRect();
}

void Canvas::FitRootRect() {
    RectTransform* rt = RectTransform::From(transform());
    if (!rt || !isRootCanvas()) return;
    // A root canvas is the reference rect whatever was authored on it.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta(CanvasScaling::kReferenceSize);
}

void Canvas::OnEnable() {
    static bool s_overlayInstalled = false;
    // The drawer is shared by all canvases, so it is installed once, by the first one enabled.
    if (!s_overlayInstalled) {
        s_overlayInstalled = true;
        RenderPipeline::SetOverlayDrawer([] { Canvas::DrawAll(); });
    }
    _rank = ++s_nextRank;
    s_enabled.push_back(this);
    EventSystem::AddRaycaster(this);
    InvalidateDrawLists();  // canvases inside this one stop being roots
}

void Canvas::OnDisable() {
    std::erase(s_enabled, this);
    EventSystem::RemoveRaycaster(this);
    // Canvases inside this one may now be roots and must collect their own lists.
    InvalidateDrawLists();
}

void Canvas::Collect() {
    // Every event and every frame asks; the tree changes far less often than that.
    const bool shaped =
        _collectedGeneration != s_generation || _collectedSiblingOrders != Transform::siblingOrderChangeCount();
    if (!shaped && _collectedTransforms == Transform::changeCount()) return;
    if (shaped) {
        _xforms.clear();
        _nodes.clear();
        _graphicCount = 0;
        RectTransform* rt = RectTransform::From(transform());
        if (rt && isRootCanvas()) {
            // Repeated here because a canvas can become a root long after Awake().
            FitRootRect();
            CollectNode(*rt, -1, {});
        }
    }
    // When only transforms moved, the lists keep their shape and just the matrices and clips are
    // recomputed.
    UpdateGeometry(!shaped);
    // Read after the walk: placing a new rect on the way moves its transform.
    _collectedGeneration = s_generation;
    _collectedTransforms = Transform::changeCount();
    _collectedSiblingOrders = Transform::siblingOrderChangeCount();
}

// The state is passed by value, so what a group or mask changes reaches its own subtree and not
// its siblings.
void Canvas::CollectNode(RectTransform& rt, int parent, WalkState state) {
    const int self = int(_xforms.size());
    _xforms.push_back({&rt, parent, {}, {}});
    if (const CanvasGroup* g = rt.canvasGroup(); g && g->isActiveAndEnabled()) {
        if (g->ignoreParentGroups()) {
            state.alpha = g->alpha();
            state.blocksRaycasts = g->blocksRaycasts();
        } else {
            // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. A group that ignores its
            // parents starts afresh from its own values.
            state.alpha *= g->alpha();
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts();
        }
    }
    // Added before the mask's push, so a mask does not clip the graphic on its own object.
    if (Graphic* graphic = rt.graphic(); graphic && graphic->isActiveAndEnabled()) {
        ++_graphicCount;
        _nodes.push_back({Node::Kind::Graphic, state.blocksRaycasts && graphic->raycastTarget(), state.alpha, self,
                          state.clipNode, graphic, {}});
    }

    const bool masks = rt.mask() && rt.mask()->isActiveAndEnabled();
    if (masks) {
        _nodes.push_back({Node::Kind::PushClip, false, 0.f, self, state.clipNode, nullptr, {}});
        state.clipNode = int(_nodes.size()) - 1;
    }
    for (int i = 0; i < rt.childCount(); ++i) {
        // A child without a RectTransform ends the walk there, along with everything below it.
        RectTransform* child = RectTransform::From(rt.GetChild(i));
        if (child && child->gameObject()->activeInHierarchy()) CollectNode(*child, self, state);
    }
    // Comes after the whole subtree, so pushes and pops stay paired.
    if (masks) _nodes.push_back({Node::Kind::PopClip, false, 0.f, self, -1, nullptr, {}});
}

void Canvas::UpdateGeometry(bool moved) {
    // Sizes change only through the rect setters, which reshape the tree: a move re-reads no more
    // than each transform's local position, rotation and scale.
    for (Xform& x : _xforms) {
        if (x.parent < 0) {
            if (!moved) x.local = x.rect->rect();
            x.toCanvas = FrameToCanvas(x.local);
            continue;
        }
        // Parents come earlier in the list, so this matrix is already up to date.
        const Xform& p = _xforms[std::size_t(x.parent)];
        if (moved) {
            x.toCanvas = p.toCanvas * RectTransform::LocalMatrix(*x.rect);
        } else {
            x.toCanvas = p.toCanvas * x.rect->localToParent();
            x.local = x.rect->RectIn(p.local);
        }
    }
    // Clips nest: an enclosing push always comes first.
    for (Node& n : _nodes) {
        if (n.kind == Node::Kind::PopClip) continue;
        const Xform& x = _xforms[std::size_t(n.xform)];
        n.clip = Bounds(x.toCanvas, x.local);
        if (n.kind != Node::Kind::PushClip) continue;
        // A push holds the overlap of all masks around it, so testing the nearest one is enough.
        // Clips are upright boxes: a rotated mask clips to its bounds. A graphic's own box is left
        // uncut.
        if (const Rect* outer = ClipOf(n)) n.clip = Intersect(*outer, n.clip);
    }
}

void Canvas::Raycast(Vector2 p, std::vector<RaycastResult>& out) {
    LayoutRebuilder::RebuildDirty();
    Collect();
    int depth = _graphicCount;
    for (auto it = _nodes.rbegin(); it != _nodes.rend(); ++it) {
        if (it->kind != Node::Kind::Graphic) continue;
        // Counted before the tests, so depth is the place in the draw order whether or not other
        // graphics take hits: three graphics have depths 2, 1 and 0 from the top.
        --depth;
        if (!it->raycastable || !it->clip.Contains(p)) continue;
        if (const Rect* clip = ClipOf(*it); clip && !clip->Contains(p)) continue;
        const Xform& x = _xforms[std::size_t(it->xform)];
        // The box tests above are quick rejections; a rotated rect needs the exact test in its own
        // space.
        const Vector2 local = x.toCanvas.Inverse().Apply(p);
        if (!x.local.Contains(local) || !it->graphic->HitTest(local, x.local)) continue;
        out.push_back({it->graphic->gameObject(), _sortOrder, depth, p});
    }
}

void Canvas::Draw() {
    Collect();
    const CanvasScaling scaling = CanvasScaling::Current();
    const Affine2 toScreen = CanvasToScreen(scaling);
    for (const Node& n : _nodes) {
        switch (n.kind) {
            case Node::Kind::Graphic: {
                const Rect* clip = ClipOf(n);
                // Nothing can show through an empty clip. Its push and pop still run, which keeps
                // the clip stack balanced.
                if (clip && (clip->width <= 0.f || clip->height <= 0.f)) break;
                const Xform& x = _xforms[std::size_t(n.xform)];
                UiDrawContext context{toScreen * x.toCanvas, x.local, n.alpha,
                                      scaling.scale * std::sqrt(std::fabs(x.toCanvas.determinant())), scaling.scale};
                n.graphic->Draw(context);
                break;
            }
            case Node::Kind::PushClip: Graphics::PushClipRect(Bounds(toScreen, n.clip)); break;
            case Node::Kind::PopClip: Graphics::PopClipRect(); break;
        }
    }
}

void Canvas::DrawAll() {
    if (!Graphics::hasTarget()) return;
    // Layout is settled before the canvases collect, so new sizes show in this same frame.
    LayoutRebuilder::RebuildDirty();
    static std::vector<Canvas*> s_roots;
    GetRootCanvases(s_roots);
    for (Canvas* c : s_roots) c->Draw();
}

}  // namespace Engine
