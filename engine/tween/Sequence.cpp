/*
 * Forwards each building call on a sequence handle to the core behind it, once the handle and any
 * tween being nested prove to be live. A dead sequence handle makes the call a silent no-op, while
 * a dead tween is logged and skipped. Either way the same handle comes back, so a chain of calls
 * carries on.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/runtime/SequenceCore.h"

namespace Engine {

Sequence::Sequence(SequenceCore& core) : BasicTween(core) {}

// The constructor accepts only a SequenceCore, which is what makes this unchecked downcast valid;
// a null from live() stays null.
SequenceCore* Sequence::sequence() const {
    return static_cast<SequenceCore*>(live());
}

TweenCore* Sequence::Nestable(const Tween& tween) {
    TweenCore* nested = tween.core();
    if (!nested) Log::Error("Sequence: cannot add a tween that is no longer active");
    return nested;
}

Sequence::operator Tween() const {
    TweenCore* core = live();
    return core ? Tween(*core) : Tween();
}

Sequence& Sequence::Append(Tween tween) {
    // The sequence is tested first, so a dead sequence logs nothing even if the tween is dead too.
    if (auto* s = sequence())
        if (auto* t = Nestable(tween)) s->Append(*t);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (auto* s = sequence())
        if (auto* t = Nestable(tween)) s->Join(*t);
    return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
    if (auto* s = sequence())
        if (auto* t = Nestable(tween)) s->Insert(time, *t);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = sequence()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = sequence()) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    if (auto* s = sequence()) s->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, TweenCallback callback) {
    if (auto* s = sequence()) s->InsertCallback(time, std::move(callback));
    return *this;
}

}  // namespace Engine
