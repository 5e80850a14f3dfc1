#pragma once

#include "framework/events/IEvent.h"
#include "game/core/events/battle/CamShakeType.h"

namespace Game {

// Shake the camera with the preset of that type.
struct EventCameraShake final : Quorix::Framework::IEvent {
    explicit EventCameraShake(CamShakeType type_) : type(type_) {}

    CamShakeType type;
};

}  // namespace Game
