#pragma once

namespace Engine {

class RectTransform;

// Brings layout groups and size fitters up to date. Changes mark the topmost layout root above
// them (the object at the top of an unbroken chain of layout groups); marked roots are rebuilt
// before the canvas draws or raycasts, and once a frame in FramePhase::Late. Children added,
// removed, reordered or toggled under a group are noticed without a mark.
class LayoutRebuilder {
public:
    // Late in FramePhase::Late, after tweens and late-frame callbacks.
    static constexpr int kSystemOrder = 1000;

    static void MarkLayoutForRebuild(RectTransform* rect);
    // Lays out `rect`'s subtree now: sizes bottom-up, then rects top-down, widths before heights.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Rebuilds everything marked (and groups whose children changed).
    static void RebuildDirty();
};

}  // namespace Engine
