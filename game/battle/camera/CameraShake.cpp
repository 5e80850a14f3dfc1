/*
 * Turns shake events into a position tween on the camera's transform. The event's type is used
 * directly as the index into the preset list, and a single tween handle is kept, so this component
 * runs one shake at a time. The presets must be set before Awake, which sizes the tween manager's
 * offset storage from them.
 */
#include "game/battle/camera/CameraShake.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/motion/OffsetTrack.h"
#include "framework/events/StaticBus.h"
#include "game/core/events/battle/EventCameraShake.h"

namespace Game {

using Quorix::Framework::StaticBus;

void CameraShake::Awake() {
    StaticBus<EventCameraShake>::Subscribe(this, &CameraShake::StaticBus_CameraShake);
    // A shake comes in a battle frame on whichever tweener is free then: all of them get room for the
    // longest preset now.
    int steps = 0;
    // Takes the largest step count, not the sum; with no presets it stays 0.
    for (const CameraShakeConfig& config : _config)
        steps = std::max(steps, Engine::OffsetTrack::StepCount(config.duration, config.vibrato));
    Engine::TweenManager::ReserveOffsetSteps(steps);
}

void CameraShake::OnDestroy() {
    StaticBus<EventCameraShake>::Unsubscribe(this, &CameraShake::StaticBus_CameraShake);
    _tween.Kill();
}

void CameraShake::StaticBus_CameraShake(const EventCameraShake& e) {
    const int type = int(e.type);
    Engine::Transform* camera = _cameraTransform.get();
    // Checked before the running tween is touched, so a bad event leaves a current shake going.
    if (!camera || type < 0 || type >= int(_config.size())) {
        Engine::Log::Error("CameraShake: no camera or no preset for shake type " + std::to_string(type));
        return;
    }
    _tween.Kill(true);
    const CameraShakeConfig& config = _config[std::size_t(type)];
    _tween = Engine::TransformTweens::ShakePosition(*camera, config.duration, config.strength, config.vibrato,
                                                    config.randomness, false, true);
}

}  // namespace Game
