/*
 * Forwards handle calls to the tween core behind them, after checking that the core still belongs
 * to this handle. Setters return the handle itself, so a chain carries on even when the tween is
 * gone. Settings that only a value tween has go through a second check on the core's kind. The
 * templates are defined here, not in the header, and built for just the two handle types named at
 * the end.
 */
#include "engine/tween/BasicTween.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/runtime/TweenerCore.h"

namespace Engine {

template <class Self>
BasicTween<Self>::BasicTween(TweenCore& core) : _core(&core), _generation(core.generation()) {}

// A handle issued at generation 5 gives null once the core has moved on to 6, even if a new tween
// is active in it. The generation is read through the stored pointer, so the core's memory must
// stay readable after its tween is released.
template <class Self>
TweenCore* BasicTween<Self>::live() const {
    return _core && _core->generation() == _generation && _core->active() ? _core : nullptr;
}

// The kind test is what makes the static_cast valid; a sequence's core gives null, which turns the
// calling setter into a no-op.
template <class Self>
TweenerCore* BasicTween<Self>::tweener() const {
    TweenCore* core = live();
    return core && core->kind() == TweenCore::Kind::Tweener ? static_cast<TweenerCore*>(core) : nullptr;
}

// Ignored for a nested tween, as Kill is.
template <class Self>
Self& BasicTween<Self>::SetAutoKill(bool autoKill) {
    if (auto* c = live(); c && !c->nested()) c->SetAutoKill(autoKill);
    return self();
}

template <class Self>
Self& BasicTween<Self>::SetLoops(int loops, LoopType type) {
    if (auto* c = live()) c->SetLoops(loops, type);
    return self();
}

template <class Self>
Self& BasicTween<Self>::SetDelay(float seconds) {
    if (auto* c = live()) c->SetDelay(seconds);
    return self();
}

template <class Self>
Self& BasicTween<Self>::SetTimeScale(float scale) {
    if (auto* c = live()) c->SetTimeScale(scale);
    return self();
}

// The phase is changed through the manager, not on the core directly. As `unscaled` defaults to
// false, calling this with a phase alone also cancels an earlier SetUpdate(true).
template <class Self>
Self& BasicTween<Self>::SetUpdate(UpdateType type, bool unscaled) {
    if (auto* c = live()) {
        c->SetUnscaled(unscaled);
        TweenManager::SetUpdateType(*c, type);
    }
    return self();
}

// Leaves the update phase as it was.
template <class Self>
Self& BasicTween<Self>::SetUpdate(bool unscaled) {
    if (auto* c = live()) c->SetUnscaled(unscaled);
    return self();
}

template <class Self>
Self& BasicTween<Self>::SetTarget(const void* target) {
    if (auto* c = live()) c->SetTarget(target);
    return self();
}

template <class Self>
Self& BasicTween<Self>::SetLink(const EngineObject& owner) {
    if (auto* c = live()) c->SetLink(owner);
    return self();
}

template <class Self>
Self& BasicTween<Self>::SetEase(Ease ease) {
    if (auto* t = tweener()) t->ease().Set(ease);
    return self();
}

template <class Self>
Self& BasicTween<Self>::SetEase(Ease ease, float overshoot) {
    if (auto* t = tweener()) t->ease().Set(ease, overshoot);
    return self();
}

template <class Self>
Self& BasicTween<Self>::SetEase(Ease ease, float overshoot, float period) {
    if (auto* t = tweener()) t->ease().Set(ease, overshoot, period);
    return self();
}

template <class Self>
Self& BasicTween<Self>::SetEase(const AnimationCurve& curve) {
    if (auto* t = tweener()) t->ease().Set(curve);
    return self();
}

// The function is moved only when there is a value tween to take it; otherwise it is dropped with
// the parameter.
template <class Self>
Self& BasicTween<Self>::SetEase(EaseFunction function) {
    if (auto* t = tweener()) t->ease().Set(std::move(function));
    return self();
}

template <class Self>
Self& BasicTween<Self>::SetSpeedBased(bool speedBased) {
    if (auto* t = tweener()) t->SetSpeedBased(speedBased);
    return self();
}

template <class Self>
Self& BasicTween<Self>::SetRelative(bool relative) {
    if (auto* t = tweener()) t->SetRelative(relative);
    return self();
}

template <class Self>
Self& BasicTween<Self>::SetSnapping(bool snapping) {
    if (auto* t = tweener()) t->SetSnapping(snapping);
    return self();
}

template <class Self>
Self& BasicTween<Self>::From(bool relative) {
    if (auto* t = tweener()) t->SetFrom(relative);
    return self();
}

// The value arrives as a general TweenValue, so `kind` travels along to say which type the caller
// passed to From.
template <class Self>
Self& BasicTween<Self>::FromValue(TweenValue value, TweenValueKind kind, bool setImmediately, bool relative) {
    if (auto* t = tweener()) t->SetFromValue(value, kind, setImmediately, relative);
    return self();
}

// On a dead handle the callback is discarded without being run, so an OnComplete or OnKill
// attached after the tween has gone never fires.
template <class Self>
Self& BasicTween<Self>::SetCallback(TweenEvent event, TweenCallback callback) {
    if (auto* c = live()) c->SetCallback(event, std::move(callback));
    return self();
}

template <class Self>
Self& BasicTween<Self>::OnStart(TweenCallback callback) {
    return SetCallback(TweenEvent::Start, std::move(callback));
}

template <class Self>
Self& BasicTween<Self>::OnPlay(TweenCallback callback) {
    return SetCallback(TweenEvent::Play, std::move(callback));
}

template <class Self>
Self& BasicTween<Self>::OnUpdate(TweenCallback callback) {
    return SetCallback(TweenEvent::Update, std::move(callback));
}

template <class Self>
Self& BasicTween<Self>::OnStepComplete(TweenCallback callback) {
    return SetCallback(TweenEvent::StepComplete, std::move(callback));
}

template <class Self>
Self& BasicTween<Self>::OnComplete(TweenCallback callback) {
    return SetCallback(TweenEvent::Complete, std::move(callback));
}

template <class Self>
Self& BasicTween<Self>::OnRewind(TweenCallback callback) {
    return SetCallback(TweenEvent::Rewind, std::move(callback));
}

template <class Self>
Self& BasicTween<Self>::OnKill(TweenCallback callback) {
    return SetCallback(TweenEvent::Kill, std::move(callback));
}

// Const because the handle itself stays the same; the change is made to the core.
template <class Self>
void BasicTween<Self>::Play() const {
    if (auto* c = live()) c->Play();
}

template <class Self>
void BasicTween<Self>::Pause() const {
    if (auto* c = live()) c->Pause();
}

template <class Self>
void BasicTween<Self>::PlayForward() const {
    if (auto* c = live()) c->PlayForward();
}

template <class Self>
void BasicTween<Self>::PlayBackwards() const {
    if (auto* c = live()) c->PlayBackwards();
}

template <class Self>
void BasicTween<Self>::Restart(bool includeDelay) const {
    if (auto* c = live()) c->Restart(includeDelay);
}

template <class Self>
void BasicTween<Self>::Rewind(bool includeDelay) const {
    if (auto* c = live()) c->Rewind(includeDelay);
}

template <class Self>
void BasicTween<Self>::Complete() const {
    if (auto* c = live()) c->Complete();
}

template <class Self>
void BasicTween<Self>::Kill(bool complete) const {
    auto* c = live();
    if (!c || c->nested()) return;
    if (complete) c->Complete();
    // Completing can end with the tween already released, for example by a callback that kills it.
    // Checking the handle again avoids releasing the core twice, or releasing a new tween that has
    // since taken it over.
    if (live()) TweenManager::Release(*c);
}

template <class Self>
void BasicTween<Self>::Goto(float time, bool andPlay) const {
    if (auto* c = live()) c->Goto(time, andPlay);
}

template <class Self>
bool BasicTween<Self>::IsPlaying() const {
    auto* c = live();
    return c && c->isPlaying();
}

// A tween that finished and was then released reads false here, so false does not prove that it is
// still running.
template <class Self>
bool BasicTween<Self>::IsComplete() const {
    auto* c = live();
    return c && c->isComplete();
}

template <class Self>
bool BasicTween<Self>::IsBackwards() const {
    auto* c = live();
    return c && c->isBackwards();
}

template <class Self>
float BasicTween<Self>::Elapsed(bool includeLoops) const {
    auto* c = live();
    return c ? c->Elapsed(includeLoops) : 0.f;
}

// Zero also stands for a dead handle, so check before dividing by it.
template <class Self>
float BasicTween<Self>::Duration(bool includeLoops) const {
    auto* c = live();
    return c ? c->Duration(includeLoops) : 0.f;
}

template <class Self>
int BasicTween<Self>::CompletedLoops() const {
    auto* c = live();
    return c ? c->completedLoops() : 0;
}

// A dead handle gives 0, not the neutral 1.
template <class Self>
float BasicTween<Self>::timeScale() const {
    auto* c = live();
    return c ? c->timeScale() : 0.f;
}

// Generates the members for these two handle types; a further one needs its own line here, or its
// calls fail to link. Both headers are included above so that the cast in self() sees complete
// types.
template class BasicTween<Tween>;
template class BasicTween<Sequence>;

}  // namespace Engine
