#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/InplaceFunction.h"
#include "engine/tween/TweenTypes.h"

namespace Engine {

class SequenceCore;

// The events a tween raises, one callback each.
enum class TweenEvent : std::uint8_t { Start, Play, Update, StepComplete, Complete, Rewind, Kill };

// How much a move reports: everything (frame updates), the tween's own events only (explicit jumps:
// Goto, Rewind, Complete; a sequence's inserted callbacks stay quiet), or nothing (a looping
// sequence putting its items back at a loop boundary).
enum class MoveMode : std::uint8_t { Update, Jump, Silent };

// The timeline every tween and sequence shares: delay, loops, direction, play state and events.
// Pooled by TweenManager and reached by game code only through Tween / Sequence handles, which
// compare generations so a recycled object never answers for the tween it used to be.
//
// A callback may kill, pause, restart or jump its own tween; it must not replace the callback that
// is running (set callbacks before playing, or from another tween's callback).
class TweenCore {
public:
    enum class Kind : std::uint8_t { Tweener, Sequence };

    using Event = TweenEvent;

    explicit TweenCore(Kind kind);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    Kind kind() const { return _kind; }
    std::uint32_t generation() const { return _generation; }
    bool active() const { return _active; }
    bool nested() const { return _parent != nullptr; }
    bool startupDone() const { return _startupDone; }

    // Controls of a root tween; a nested tween is driven by its sequence and ignores them.
    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    void Restart(bool includeDelay);
    void Rewind(bool includeDelay);
    // Jumps to the end (raising OnComplete); does nothing on an endless loop.
    void Complete();
    void Goto(float time, bool andPlay);

    // One frame of a root tween; `deltaTime` is already the scaled or unscaled clock it follows.
    // True when the tween is done and should be killed.
    bool Advance(float deltaTime);
    // Puts a nested tween at `time` of its own timeline (loops included).
    void MoveNested(float time, bool forward, MoveMode mode);

    void SetAutoKill(bool autoKill) { _autoKill = autoKill; }
    void SetLoops(int loops, LoopType type);
    void SetDelay(float delay);
    void SetTimeScale(float scale) { _timeScale = scale > 0.f ? scale : 0.f; }
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }
    void SetTarget(const void* target) { _target = target; }
    void SetLink(const EngineObject& owner);
    void SetCallback(Event event, TweenCallback callback);

    bool isPlaying() const { return _isPlaying; }
    bool isComplete() const { return _isComplete; }
    bool isBackwards() const { return _isBackwards; }
    float timeScale() const { return _timeScale; }
    int completedLoops() const { return _completedLoops + (_isComplete ? 1 : 0); }
    float Elapsed(bool includeLoops) const;
    // Infinite for an endless loop when loops are included.
    float Duration(bool includeLoops) const;
    // The linked owner is gone: the tween must not touch its target again.
    bool linkBroken() const { return _hasLink && _link.expired(); }

protected:
    // Where the timeline stands: completed loops and the position in the current one. The end of a
    // finite tween is the end of its last loop with `complete` set.
    struct Cursor {
        int loops = 0;
        float position = 0.f;
        bool complete = false;
        bool atStart() const { return loops == 0 && position <= 0.f && !complete; }
    };

    // Reads start values on first use; false when the tween cannot run.
    virtual bool Startup() = 0;
    // False while the length depends on start values not read yet (speed-based tweens).
    virtual bool lengthKnown() const { return true; }
    // Shows the timeline at `to` (a value tween sets its value; a sequence drives its items).
    virtual void Apply(const Cursor& from, const Cursor& to, MoveMode mode) = 0;
    // Back to the state of a fresh tween, dropping every callback and reference.
    virtual void Recycle();

    // Grows on every move, so code running after a callback can tell it was overtaken.
    std::uint32_t revision() const { return _revision; }
    bool StillCurrent(std::uint32_t revision) const { return _active && _revision == revision; }
    LoopType loopType() const { return _loopType; }

    float _duration = 0.f;  // one loop; a sequence grows it as items are added

private:
    friend class TweenManager;
    friend class SequenceCore;

    bool infinite() const { return _loops < 0; }
    double FullDuration() const;
    double ElapsedFull() const { return double(_completedLoops) * _duration + _position; }
    Cursor current() const { return {_completedLoops, _position, _isComplete}; }
    Cursor CursorAt(double time) const;
    Cursor EndCursor() const;
    // Link check and first-use start-up before a root is moved; kills it when it cannot run.
    bool PrepareRoot();
    bool EnsureStartup();
    void RewindTo(bool includeDelay);
    bool Move(Cursor to, MoveMode mode);
    // Raises an event; false when its callback killed or moved this tween.
    bool Fire(Event event, std::uint32_t revision);
    bool has(Event event) const { return _eventMask & (1u << unsigned(event)); }

    // Everything a frame reads sits in the first cache line.
    bool _active = false;
    bool _isPlaying = true;
    bool _isBackwards = false;
    bool _isComplete = false;
    bool _delayComplete = true;
    bool _startupDone = false;
    bool _playedOnce = false;
    bool _autoKill = true;
    bool _unscaled = false;
    bool _hasLink = false;
    std::uint8_t _eventMask = 0;  // which callbacks are set, so a frame never reads the empty ones
    const Kind _kind;
    LoopType _loopType = LoopType::Restart;
    UpdateType _updateType = UpdateType::Normal;
    int _loops = 1;
    int _completedLoops = 0;
    float _position = 0.f;
    float _timeScale = 1.f;
    std::uint32_t _revision = 0;
    float _delay = 0.f;
    float _elapsedDelay = 0.f;
    std::uint32_t _generation = 1;
    int _listIndex = -1;  // slot in the manager's root list, -1 when not a root there
    SequenceCore* _parent = nullptr;
    const void* _target = nullptr;
    std::weak_ptr<void> _link;
    // By Event. Out of line, so the per-frame fields of a tween and of its value sit together; the
    // array is allocated once with the pooled object.
    std::unique_ptr<TweenCallback[]> _callbacks;
};

}  // namespace Engine
