#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/TweenValue.h"
#include "engine/tween/ease/Ease.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "framework/sequence/AnimationSequence.h"
#include "framework/sequence/step/AnimationSequenceStep.h"

namespace Quorix::Framework {

// How a step's tween enters the sequence: at its end, together with the previous item, or at a time.
enum class AddType : int { Append = 0, Join = 1, Insert = 2 };

// A step that tweens one value of a T (a CanvasGroup, a Graphic, a RectTransform or a Transform):
// from its value when the sequence is built to the end value, which it takes at once so the next
// step on the same target starts there; once the sequence is built the target is put back at the
// start value, which it shows until the step runs. Kinds say how to read, write and tween their value; values
// travel as the tween engine's four-float TweenValue.
template <class T>
class AnimationSequenceStepAction : public AnimationSequenceStep {
public:
    std::string displayName() const override {
        std::string label(labelFormat());
        if (std::size_t at = label.find("{0}"); at != std::string::npos) label.replace(at, 3, targetLabel());
        return label;
    }

    void AddToSequence(AnimationSequence& sequence) override {
        Engine::Tween tween = GetTween(sequence);
        if (!tween.IsActive()) return;
        tween.SetEase(_ease).SetUpdate(_updateType, _isIndependentUpdate).SetLoops(_loopTime, _loopType);
        Engine::Sequence& s = sequence.sequence();
        switch (_addType) {
            case AddType::Append:
                s.Append(tween);
                break;
            case AddType::Join:
                s.Join(tween);
                break;
            case AddType::Insert:
                s.Insert(_insertTime, tween);
                break;
        }
    }

    // The step's tween, its target already moved to the end value; inactive (with a warning) when
    // there is no target.
    virtual Engine::Tween GetTween(AnimationSequence& sequence) {
        T* target = _isSelf ? SelfTarget(sequence) : _owner.get();
        if (!target) {
            Engine::Log::Warning("AnimationSequence on '" + sequence.name() + "': step \"" + displayName() +
                                 "\" has nothing to animate");
            return {};
        }
        const Engine::TweenValue start = Read(*target);
        Engine::TweenValue end = Value();
        if (_isUseTarget && _target)
            end = Read(*_target);
        else if (_relative)
            end = start + end;
        float duration = _duration;
        if (_isSpeedBased) duration = _duration > 0.f ? Distance(start, end) / _duration : 0.f;
        Engine::Tween tween = CreateTween(*target, start, end, duration);
        Write(*target, end);
        _builtTarget = target;
        _builtStart = start;
        return tween;
    }

    void ShowStartValue() override {
        if (T* target = _builtTarget.get()) Write(*target, _builtStart);
        _builtTarget.Reset();
    }

    // The authoring list's buttons both flip the target between this object and another one.
    void ToggleSelf1() { _isSelf = !_isSelf; }
    void ToggleSelf2() { _isSelf = !_isSelf; }

    // Authoring.
    void SetAddType(AddType type) { _addType = type; }
    void SetInsertTime(float seconds) { _insertTime = seconds; }
    // Animates `owner` instead of the sequence's own T.
    void SetOwner(T* owner) {
        _owner = owner;
        _isSelf = owner == nullptr;
    }
    // Seconds, or units per second when speed-based.
    void SetDuration(float duration, bool speedBased = false) {
        _duration = duration;
        _isSpeedBased = speedBased;
    }
    void SetEase(Engine::Ease ease) { _ease = ease; }
    void SetUpdate(Engine::UpdateType type, bool independent) {
        _updateType = type;
        _isIndependentUpdate = independent;
    }
    void SetLoops(int times, Engine::LoopType type) {
        _loopTime = times;
        _loopType = type;
    }
    // Ends at `target`'s value at build time.
    void SetTarget(T* target) {
        _target = target;
        _isUseTarget = target != nullptr;
    }
    void SetRelative(bool relative) { _relative = relative; }

protected:
    // "{0}" stands for the target.
    virtual std::string_view labelFormat() const { return "ERROR!!!"; }
    virtual Engine::TweenValue Read(const T& target) const = 0;
    virtual void Write(T& target, const Engine::TweenValue& value) const = 0;
    // The authored value.
    virtual Engine::TweenValue Value() const = 0;
    // How far the tween goes, for speed-based steps.
    virtual float Distance(const Engine::TweenValue& from, const Engine::TweenValue& to) const = 0;
    virtual Engine::Tween CreateTween(T& target, const Engine::TweenValue& from, const Engine::TweenValue& to,
                                      float duration) const = 0;

    bool isUseTarget() const { return _isUseTarget && _target; }

private:
    static constexpr std::string_view kindName() {
        if constexpr (std::is_same_v<T, Engine::CanvasGroup>)
            return "CanvasGroup";
        else if constexpr (std::is_same_v<T, Engine::Graphic>)
            return "Graphic";
        else if constexpr (std::is_same_v<T, Engine::RectTransform>)
            return "RectTransform";
        else
            return "Transform";
    }

    static T* SelfTarget(AnimationSequence& sequence) {
        if constexpr (std::is_same_v<T, Engine::CanvasGroup>)
            return sequence.template GetComponent<Engine::CanvasGroup>();
        else if constexpr (std::is_same_v<T, Engine::Graphic>)
            return sequence.graphic();
        else if constexpr (std::is_same_v<T, Engine::RectTransform>)
            return sequence.rectTransform();
        else
            return sequence.cachedTransform();
    }

    std::string targetLabel() const {
        if (_isSelf) return std::string(kindName()) + " (This)";
        if (const T* owner = _owner.get())
            return owner->gameObject()->name() + " (" + std::string(kindName()) + ")";
        return "None";
    }

    AddType _addType = AddType::Append;
    float _insertTime = 0.f;
    bool _isSelf = true;
    Engine::Ref<T> _owner;
    bool _isSpeedBased = false;
    float _duration = 1.f;
    Engine::Ease _ease = Engine::Ease::Linear;
    Engine::UpdateType _updateType = Engine::UpdateType::Normal;
    bool _isIndependentUpdate = false;
    int _loopTime = 1;
    Engine::LoopType _loopType = Engine::LoopType::Restart;
    Engine::Ref<T> _target;
    bool _isUseTarget = false;
    bool _relative = false;
    // What the last build moved, and from where.
    Engine::Ref<T> _builtTarget;
    Engine::TweenValue _builtStart{};
};

}  // namespace Quorix::Framework
