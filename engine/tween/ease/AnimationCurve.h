#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

// A keyframed curve (designer-authored eases, flight curves). Between two keys the value follows a
// cubic Hermite spline through their tangents; an infinite tangent holds the left key's value.
// Outside the keys the curve holds the first or last value.
class AnimationCurve {
public:
    struct Keyframe {
        float time = 0.f;
        float value = 0.f;
        float inTangent = 0.f;
        float outTangent = 0.f;
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line, and an S-curve with flat ends, between two points.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // Inserts a key in time order, with flat tangents (call a Set*Tangents to recompute them).
    void AddKey(float time, float value);
    // Tangents along the straight lines between neighbouring keys.
    void SetLinearTangents();
    // Catmull-Rom tangents (the slope between the neighbours); the end keys get flat tangents.
    void SetSmoothTangents();

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return int(_keys.size()); }
    bool empty() const { return _keys.empty(); }
    float startTime() const { return _keys.empty() ? 0.f : _keys.front().time; }
    float endTime() const { return _keys.empty() ? 0.f : _keys.back().time; }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Engine
