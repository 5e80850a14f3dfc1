#pragma once

#include <box2d/b2_math.h>

class b2Shape;

namespace Engine {

// Exact overlap of two convex Box2D shapes. Unlike b2TestOverlap it leaves out the polygon skin
// Box2D adds for its solver, so a box trigger covers exactly its size.
bool ShapesOverlap(const b2Shape& a, const b2Transform& xfA, const b2Shape& b, const b2Transform& xfB);

}  // namespace Engine
