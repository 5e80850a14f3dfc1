#pragma once

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"

namespace Engine {

class ShapeBuilder;
struct RigDescription;
struct RigLayout;
struct RigPalette;
struct RigPose;

// Draws a posed rig as procedural shapes: cape, limbs, body, head with its accessories, and the
// weapon, back to front.
class RigPainter {
public:
    // Appends the figure to `mesh`, mapped into the target by `toTarget` (from the object's local
    // space) and multiplied by `tint`.
    static void Build(ShapeBuilder& mesh, const RigDescription& rig, const RigPalette& palette,
                      const RigPose& pose, const RigLayout& layout, const Affine2& toTarget, Color tint);
};

}  // namespace Engine
