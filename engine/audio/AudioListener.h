#pragma once

#include "engine/core/Component.h"

namespace Engine {

// The ears of the scene; put it on the camera object. Positional sources are attenuated by their
// distance to the nearest enabled listener.
class AudioListener final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
