#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/core/CachedComponent.h"
#include "game/battle/camera/CameraShakeConfig.h"

namespace Game {

struct EventCameraShake;

// Shakes the camera on EventCameraShake with the preset its type names. A new shake first completes
// the running one, so the camera is back on its rest position before it shakes again.
class CameraShake : public Quorix::Framework::CachedComponent {
public:
    // Authored in the template, before the component wakes. Presets by CamShakeType.
    void SetCameraTransform(Engine::Transform* camera) { _cameraTransform = camera; }
    void SetConfig(std::vector<CameraShakeConfig> config) { _config = std::move(config); }

    const std::vector<CameraShakeConfig>& config() const { return _config; }
    bool isShaking() const { return _tween.IsActive(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StaticBus_CameraShake(const EventCameraShake& e);

    Engine::Ref<Engine::Transform> _cameraTransform;
    std::vector<CameraShakeConfig> _config;
    Engine::Tween _tween;
};

}  // namespace Game
