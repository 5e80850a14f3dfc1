/*
 * Each enable replaces the timer held in _tween; when it runs out, Destruct hides or destroys the
 * object according to _deactiveOnly and then raises the event.
 */
#include "framework/audio/AutoDestructObject.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Quorix::Framework {

void AutoDestructObject::OnEnable() {
    _tween.Kill();
    _tween = Engine::Tweens::DelayedCall(
                 _delay, [this] { Destruct(); }, true)
                 .SetLink(*this);
}

void AutoDestructObject::Destruct() {
    if (_deactiveOnly)
        cachedGameObject()->SetActive(false);
    else
        Engine::GameObject::Destroy(cachedGameObject());
    eventDestruct.Invoke();
}

}  // namespace Quorix::Framework
