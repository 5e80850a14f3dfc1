#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// A chain of cubic Bezier segments walked at constant speed. Each segment is given as a triple:
// the point it ends at, the control point leaving the previous point, and the control point arriving
// at the end point. The first segment starts at the tween's start position.
class BezierPath {
public:
    // False (and the path left empty) unless the waypoints are a non-empty multiple of 3.
    // `resolution` is the number of length samples per segment (at least 1).
    bool Build(Vector3 start, std::span<const Vector3> waypoints, int resolution, Vector3 offset = {});
    void Clear();

    // Point and unit direction of travel at a fraction of the path's length.
    Vector3 PointAt(float fraction) const;
    Vector3 DirectionAt(float fraction) const;
    float length() const { return _lengths.empty() ? 0.f : _lengths.back(); }
    Vector3 endPoint() const { return _points.empty() ? Vector3{} : _points.back(); }

private:
    struct Location {
        int segment;
        float u;  // Bezier parameter within the segment
    };
    Location Locate(float fraction) const;
    Vector3 Point(int segment, float u) const;
    Vector3 Derivative(int segment, float u) const;
    int segmentCount() const { return int(_points.size() / 3); }

    std::vector<Vector3> _points;  // start, then (control out, control in, end) per segment
    std::vector<float> _lengths;   // arc length at every sample, starting with 0
    int _resolution = 1;
};

}  // namespace Engine
