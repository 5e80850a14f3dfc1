/*
 * Runs the timeline shared by tweens and sequences: controls and frame steps are turned into a
 * target cursor, and Move commits it, shows it through Apply and raises the events. Start-up
 * happens lazily, before the first movement. Each move bumps the revision, and after each callback
 * the code compares it and backs out if the callback killed or moved the tween. Advance and Move
 * return true to ask the caller for a kill, while Complete and Goto release the tween themselves.
 * Nested tweens skip the root controls and enter through MoveNested.
 */
#include "engine/tween/runtime/TweenCore.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/tween/TweenManager.h"

namespace Engine {
namespace {

// Frame deltas are summed in float; an end this close counts as reached, so a 1 s tween stepped by
// sixtieths ends on its 60th frame rather than one frame late.
constexpr double kEndEpsilon = 1e-5;

// Relies on Kill being the last enumerator; the seven events also fit the 8-bit _eventMask.
constexpr std::size_t kEventCount = std::size_t(TweenEvent::Kill) + 1;

}  // namespace

TweenCore::TweenCore(Kind kind) : _kind(kind), _callbacks(std::make_unique<TweenCallback[]>(kEventCount)) {}

void TweenCore::Play() {
    if (_parent || !_active || _isPlaying) return;
    // There is nothing left to play when going backward at the start or forward when complete.
    if (_isBackwards ? current().atStart() : _isComplete) return;
    _isPlaying = true;
    // Raised here only when resuming. The first Play event comes from Move, right after Start, and
    // one held up by a delay comes from Advance when the delay ends.
    if (_playedOnce && _delayComplete) Fire(Event::Play, _revision);
}

void TweenCore::Pause() {
    if (!_parent) _isPlaying = false;
}

void TweenCore::PlayForward() {
    if (_parent || !_active) return;
    _isBackwards = false;
    Play();
}

void TweenCore::PlayBackwards() {
    if (_parent || !_active) return;
    _isBackwards = true;
    Play();
}

void TweenCore::Restart(bool includeDelay) {
    if (_parent || !_active) return;
    _isBackwards = false;
    RewindTo(includeDelay);
    // Rewinding can release the tween or run a callback that kills it, so it must not be set
    // playing without this check.
    if (!_active) return;
    _isPlaying = true;
    if (_playedOnce && _delayComplete) Fire(Event::Play, _revision);
}

void TweenCore::Rewind(bool includeDelay) {
    if (_parent || !_active) return;
    _isPlaying = false;
    RewindTo(includeDelay);
}

void TweenCore::RewindTo(bool includeDelay) {
    _elapsedDelay = includeDelay ? 0.f : _delay;
    // Leaving the delay out marks it as already served, so playback moves on the next frame.
    _delayComplete = !includeDelay || _delay <= 0.f;
    if (!PrepareRoot()) return;
    Move(Cursor{}, MoveMode::Jump);
}

void TweenCore::Complete() {
    if (_parent || !_active || infinite()) return;
    if (!PrepareRoot()) return;
    _elapsedDelay = _delay;
    _delayComplete = true;
    bool kill = Move(EndCursor(), MoveMode::Jump);
    _isPlaying = false;
    if (kill) TweenManager::Release(*this);
}

void TweenCore::Goto(float time, bool andPlay) {
    if (_parent || !_active) return;
    if (!PrepareRoot()) return;
    _elapsedDelay = _delay;
    _delayComplete = true;
    _isPlaying = andPlay;
    double full = FullDuration();
    // A time within the epsilon of the full length counts as the end, so that the tween completes;
    // an endless loop has no end to snap to.
    Cursor to = !infinite() && full > 0.0 && time >= full - kEndEpsilon ? EndCursor() : CursorAt(time);
    if (Move(to, MoveMode::Jump)) TweenManager::Release(*this);
}

bool TweenCore::Advance(float deltaTime) {
    if (!_isPlaying) return false;
    float dt = deltaTime * _timeScale;
    if (!_delayComplete) {
        _elapsedDelay += dt;
        if (_elapsedDelay < _delay - float(kEndEpsilon)) return false;
        // The part of the frame beyond the delay goes into the motion: with a delay of 0.5, 0.48
        // elapsed and a step of 0.05, the tween moves by 0.03.
        dt = std::max(0.f, _elapsedDelay - _delay);
        _elapsedDelay = _delay;
        _delayComplete = true;
        if (_playedOnce && !Fire(Event::Play, _revision)) return false;
    }
    if (!_startupDone && !PrepareRoot()) return false;  // the update loop has checked the link
    // Needs _playedOnce because the first step must go through Move, which raises Start and Play.
    if (_playedOnce && !_isBackwards && _position + dt < _duration - float(kEndEpsilon)) {
        // The common frame: inside the current loop, no boundary to announce, only OnUpdate.
        std::uint32_t rev = ++_revision;
        Cursor from = current();
        _position += dt;
        Apply(from, current(), MoveMode::Update);
        if (StillCurrent(rev)) Fire(Event::Update, rev);
        return false;
    }
    // Whole-timeline time is kept in double, so many completed loops do not eat up the precision
    // of a small step.
    double now = ElapsedFull();
    // Going below zero is fine: CursorAt turns it into the start cursor, and Move stops playback
    // there.
    if (_isBackwards) return Move(CursorAt(now - dt), MoveMode::Update);
    if (!infinite() && now + dt >= FullDuration() - kEndEpsilon) return Move(EndCursor(), MoveMode::Update);
    return Move(CursorAt(now + dt), MoveMode::Update);
}

void TweenCore::MoveNested(float time, bool forward, MoveMode mode) {
    if (linkBroken() || !EnsureStartup()) return;
    if (_playedOnce && forward && _loops == 1 && !_isComplete && time > 0.f &&
        double(time) < double(_duration) - kEndEpsilon) {
        // The common frame of a one-loop item already playing: a step inside its only loop, so no
        // boundary to announce, only OnUpdate. (What Move does for such a step, without its cursor
        // arithmetic.)
        std::uint32_t rev = ++_revision;
        Cursor from = current();
        _position = time;
        Apply(from, current(), mode);
        if (mode != MoveMode::Silent && StillCurrent(rev)) Fire(Event::Update, rev);
        return;
    }
    // Only a forward move snaps to the end; a tiny step backward from the end has to be able to
    // leave it.
    bool end = forward && !infinite() && time >= FullDuration() - kEndEpsilon;
    Move(end ? EndCursor() : CursorAt(time), mode);
}

void TweenCore::SetLoops(int loops, LoopType type) {
    if (_parent) return;  // the sequence has already laid out its timeline
    // Any negative count is stored as -1 for endless, and 0 becomes a single loop.
    _loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    _loopType = type;
}

void TweenCore::SetDelay(float delay) {
    if (_parent || _startupDone) return;
    _delay = delay > 0.f ? delay : 0.f;
    _elapsedDelay = 0.f;
    _delayComplete = _delay <= 0.f;
}

void TweenCore::SetLink(const EngineObject& owner) {
    // Holds the life token weakly, so the link does not keep the owner alive and linkBroken can
    // see it expire.
    _link = owner.lifeToken();
    _hasLink = true;
}

float TweenCore::Elapsed(bool includeLoops) const {
    return includeLoops ? float(ElapsedFull()) : _position;
}

float TweenCore::Duration(bool includeLoops) const {
    return includeLoops ? float(FullDuration()) : _duration;
}

double TweenCore::FullDuration() const {
    return infinite() ? std::numeric_limits<double>::infinity() : double(_duration) * _loops;
}

TweenCore::Cursor TweenCore::CursorAt(double time) const {
    if (time <= 0.0 || _duration <= 0.f) return {};
    if (!infinite() && time >= FullDuration()) return EndCursor();
    // With a duration of 2 and three loops, time 5 gives two full cycles and position 1; time 6
    // has already returned the end cursor.
    double cycles = std::floor(time / _duration);
    auto loops = int(cycles);
    auto position = float(time - cycles * _duration);
    if (position >= _duration) {  // float rounding at a loop boundary
        position = 0.f;
        ++loops;
    }
    if (!infinite() && loops >= _loops) return EndCursor();
    return {loops, position, false};
}

TweenCore::Cursor TweenCore::EndCursor() const {
    // The end lies in the last loop at full position, not at the start of a further one: three
    // loops end at loops 2 with complete set, and completedLoops() adds the final one.
    return {infinite() ? 0 : _loops - 1, _duration, !infinite()};
}

bool TweenCore::PrepareRoot() {
    if (linkBroken() || !EnsureStartup()) {
        TweenManager::Release(*this);
        return false;
    }
    return true;
}

bool TweenCore::EnsureStartup() {
    if (_startupDone) return true;
    // Set before Startup runs, so start-up is attempted once even if it fails or leads back here.
    _startupDone = true;
    if (!Startup()) return false;
    if (_duration <= 0.f && _loops < 0) _loops = 1;  // an endless loop of nothing would never end a frame
    return true;
}

bool TweenCore::Move(Cursor to, MoveMode mode) {
    std::uint32_t rev = ++_revision;
    // Jumps and silent moves do not count as the first play, so Start and Play still wait for the
    // first frame update.
    bool firstPlay = mode == MoveMode::Update && !_playedOnce;
    if (firstPlay) _playedOnce = true;
    Cursor from = current();
    // The new state is stored before any callback runs, so a callback reads the new position and
    // can start a move of its own from it.
    _completedLoops = to.loops;
    _position = to.position;
    _isComplete = to.complete;
    // Cleared ahead of the events, so a callback that restarts the tween is not stopped again
    // afterwards.
    if (_isBackwards ? to.atStart() : to.complete) _isPlaying = false;

    if (firstPlay && (!Fire(Event::Start, rev) || !Fire(Event::Play, rev))) return false;
    Apply(from, to, mode);
    if (mode == MoveMode::Silent || !StillCurrent(rev)) return false;
    if (!Fire(Event::Update, rev)) return false;
    bool rewound = to.atStart() && !from.atStart();
    if (to.loops == from.loops && to.complete == from.complete && !rewound) return false;  // the usual frame

    if (mode == MoveMode::Update && has(Event::StepComplete)) {
        // Each loop boundary crossed counts once and reaching the end adds one: from loop 1 to the
        // end of three loops gives 1 + 1 = 2, and a single loop finishing gives 1.
        int steps = std::abs(to.loops - from.loops) + (to.complete != from.complete ? 1 : 0);
        for (int i = 0; i < steps; ++i)
            if (!Fire(Event::StepComplete, rev)) return false;
    }
    if (rewound && !Fire(Event::Rewind, rev)) return false;
    if (to.complete && !from.complete && !Fire(Event::Complete, rev)) return false;
    // A nested tween does not ask to be killed, since its sequence may still move it back or loop
    // over it.
    return to.complete && _autoKill && !_parent;
}

bool TweenCore::Fire(Event event, std::uint32_t revision) {
    if (has(event)) _callbacks[std::size_t(event)]();
    return StillCurrent(revision);
}

void TweenCore::SetCallback(Event event, TweenCallback callback) {
    auto bit = std::uint8_t(1u << unsigned(event));
    // The mask bit must change together with the stored callback, because Fire calls whatever the
    // bit says is set.
    _eventMask = callback ? std::uint8_t(_eventMask | bit) : std::uint8_t(_eventMask & ~bit);
    _callbacks[std::size_t(event)] = std::move(callback);
}

// Leaves _active, _revision, _generation and _listIndex alone. As the revision is not wound back
// here, a move still unwinding from a callback does not mistake the reset object for its own
// state.
void TweenCore::Recycle() {
    _isPlaying = true;
    _isBackwards = _isComplete = _startupDone = _playedOnce = false;
    _delayComplete = true;
    _autoKill = true;
    _unscaled = _hasLink = false;
    _loopType = LoopType::Restart;
    _updateType = UpdateType::Normal;
    _loops = 1;
    _completedLoops = 0;
    _position = 0.f;
    _timeScale = 1.f;
    _delay = _elapsedDelay = 0.f;
    _duration = 0.f;
    _parent = nullptr;
    _target = nullptr;
    _link.reset();
    _eventMask = 0;
    for (std::size_t i = 0; i < kEventCount; ++i) _callbacks[i] = nullptr;
}

}  // namespace Engine
