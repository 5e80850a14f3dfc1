/*
 * Joins waypoint triples into a chain of cubic Bezier segments and samples it by distance
 * travelled, so equal fractions cover roughly equal lengths. Build stores the points and a table
 * of running lengths; PointAt and DirectionAt then use Locate to turn a fraction into a segment
 * and its local parameter.
 */
#include "engine/tween/motion/BezierPath.h"

#include <algorithm>

namespace Engine {

bool BezierPath::Build(Vector3 start, std::span<const Vector3> waypoints, int resolution, Vector3 offset) {
    Clear();
    if (waypoints.empty() || waypoints.size() % 3 != 0) return false;
    _resolution = std::max(1, resolution);
    _points.push_back(start);
    for (std::size_t i = 0; i < waypoints.size(); i += 3) {
        // Each triple arrives end point first but is stored last, so segment s starts at index 3 *
        // s and shares its end with the next. The start point gets no offset.
        _points.push_back(waypoints[i + 1] + offset);
        _points.push_back(waypoints[i + 2] + offset);
        _points.push_back(waypoints[i] + offset);
    }
    _lengths.push_back(0.f);
    for (int s = 0; s < segmentCount(); ++s) {
        Vector3 previous = Point(s, 0.f);
        for (int k = 1; k <= _resolution; ++k) {
            Vector3 p = Point(s, float(k) / float(_resolution));
            // Sums straight chords, so a higher resolution measures the curve more closely. Two
            // segments at resolution 10 make 21 entries, counting the leading zero.
            _lengths.push_back(_lengths.back() + Vector3::Distance(previous, p));
            previous = p;
        }
    }
    return true;
}

void BezierPath::Clear() {
    _points.clear();
    _lengths.clear();
}

BezierPath::Location BezierPath::Locate(float fraction) const {
    int samples = int(_lengths.size()) - 1;
    float total = length();
    if (samples <= 0) return {0, 0.f};
    // With no measured length there is nothing to divide by, so the fraction serves directly as
    // the parameter on the first segment.
    if (total <= 0.f) return {0, Mathf::Clamp01(fraction)};
    float d = Mathf::Clamp01(fraction) * total;
    auto it = std::upper_bound(_lengths.begin(), _lengths.end(), d);
    // At fraction 1 upper_bound returns the end; the clamp keeps k on the last interval, where f
    // becomes 1.
    int k = std::clamp(int(it - _lengths.begin()) - 1, 0, samples - 1);
    float span = _lengths[k + 1] - _lengths[k];
    float f = span > 0.f ? (d - _lengths[k]) / span : 0.f;
    int segment = k / _resolution;
    // With resolution 10, k = 13 and f = 0.5 give segment 1 and u = 0.35.
    float u = (float(k % _resolution) + f) / float(_resolution);
    return {segment, u};
}

Vector3 BezierPath::Point(int segment, float u) const {
    const Vector3* p = &_points[std::size_t(segment) * 3];
    float v = 1.f - u;
    return p[0] * (v * v * v) + p[1] * (3.f * v * v * u) + p[2] * (3.f * v * u * u) + p[3] * (u * u * u);
}

Vector3 BezierPath::Derivative(int segment, float u) const {
    const Vector3* p = &_points[std::size_t(segment) * 3];
    float v = 1.f - u;
    return (p[1] - p[0]) * (3.f * v * v) + (p[2] - p[1]) * (6.f * v * u) + (p[3] - p[2]) * (3.f * u * u);
}

Vector3 BezierPath::PointAt(float fraction) const {
    if (_points.empty()) return {};
    // Returns the stored end point itself, free of rounding from the table lookup.
    if (fraction >= 1.f) return _points.back();
    Location at = Locate(fraction);
    return Point(at.segment, at.u);
}

Vector3 BezierPath::DirectionAt(float fraction) const {
    if (_points.empty()) return {};
    Location at = Locate(fraction);
    Vector3 d = Derivative(at.segment, at.u);
    if (d.sqrMagnitude() < Mathf::Epsilon) {
        // A control point on its own end point: look along the chord instead.
        d = _points[std::size_t(at.segment) * 3 + 3] - _points[std::size_t(at.segment) * 3];
    }
    return d.normalized();
}

}  // namespace Engine
