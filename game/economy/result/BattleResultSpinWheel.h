#pragma once

#include <utility>
#include <vector>

#include "engine/app/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"

namespace Quorix::Framework {
class AudioScript;
}

namespace Game {

// The reward wheel of the result popup: a needle turning at constant speed over segments of
// multipliers, starting at a random angle, with a highlight on the segment under it. The needle
// runs on real time, as the popup around it does, and turns until Stop.
class BattleResultSpinWheel : public Quorix::Framework::CachedComponent {
public:
    // The prize drawn large and yellow on the wheel.
    static constexpr float s_topMultiple = 5.f;

    // Authored in the template, before the wheel starts. The children of the root are the segment
    // labels; their count is the number of segments.
    void SetSplitMultipleRoot(Engine::Transform* root) { _splitMultipleRoot = root; }
    void SetPointer(Engine::Transform* pointer) { _pointer = pointer; }
    void SetHighlight(Engine::Transform* highlight) { _highlight = highlight; }
    void SetSpinDuration(float seconds) { _spinDuration = seconds; }
    void SetSplitMultiple(std::vector<float> multiples) { _splitMultiple = std::move(multiples); }

    const std::vector<float>& splitMultiple() const { return _splitMultiple; }
    float spinDuration() const { return _spinDuration; }
    int splitCount() const { return _splitCount; }
    float splitAngle() const { return _splitAngle; }
    Engine::Transform* pointer() const { return _pointer.get(); }
    Engine::Transform* highlight() const { return _highlight.get(); }
    // True from the start until Stop.
    bool isSpinning() const { return _tweenSpin.IsActive(); }
    // The looping spin sound while the needle turns; nullptr otherwise.
    Quorix::Framework::AudioScript* asSpin() const { return _asSpin.get(); }

    // The current multiplier, raised every frame while the needle turns.
    Engine::ListenerList<float> eventMultipleChanged;

    // The segment under the needle (the highlight is turned onto it); 0 before the wheel starts.
    int GetSplitIndex();
    // The multiplier of that segment; 1 when the template gives none.
    float GetCurrentMultiple();
    // Stops the needle where it is, and its sound.
    void Stop();
    // Lays the segment labels out around the wheel and writes them ("x2", "x1.5"); the top prize
    // sits further out, larger and yellow. An authoring step: templates call it once built.
    void ArrangeSplitMultiple();

    // Segment of a needle at `angle` degrees (0 to 360) on a wheel of `count` segments of
    // `splitAngle` each: segment i covers the half-open range from half a segment before
    // i × splitAngle to half a segment after, and the last half-segment before 360 wraps to 0.
    static int SplitIndex(float angle, float splitAngle, int count);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void TweenSpin_OnUpdate();
    void StopSound();
    float MultipleAt(int index) const;

    Engine::Ref<Engine::Transform> _splitMultipleRoot;
    Engine::Ref<Engine::Transform> _pointer;
    Engine::Ref<Engine::Transform> _highlight;
    float _spinDuration = 2.f;
    std::vector<float> _splitMultiple;
    Engine::Tween _tweenSpin;
    float _splitAngle = 360.f;
    int _splitCount = 0;
    Engine::Ref<Quorix::Framework::AudioScript> _asSpin;
};

}  // namespace Game
