#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"
#include "framework/events/EventList.h"

namespace Quorix::Framework {

// Destroys (or only hides) its object a while after each time it is enabled; a re-enable starts
// the wait over. Real time, so effects still clear away while the game is paused.
class AutoDestructObject final : public CachedComponent {
public:
    void SetDelay(float seconds) { _delay = seconds; }
    void SetDeactiveOnly(bool deactiveOnly) { _deactiveOnly = deactiveOnly; }

    // Hides or destroys the object now, then raises eventDestruct.
    void Destruct();

    EventList<> eventDestruct;

protected:
    void OnEnable() override;
    void OnDisable() override { _tween.Kill(); }
    void OnDestroy() override { _tween.Kill(); }

private:
    float _delay = 1.f;
    bool _deactiveOnly = false;
    Engine::Tween _tween;
};

}  // namespace Quorix::Framework
