#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/events/EventList.h"
#include "framework/singleton/ComponentSingleton.h"

namespace Quorix::Framework {

// Relays the frame loop's and the application's notifications as listener lists, so plain objects
// (data blocks, pools) can hear them without being components. Lives across scene loads.
class AppCallback final : public ComponentSingleton<AppCallback> {
public:
    EventList<> eventUpdate;
    EventList<> eventLateFrame;
    EventList<> eventPhysicsStep;
    EventList<> eventApplicationQuit;
    EventList<bool> eventApplicationPause;  // paused
    EventList<bool> eventApplicationFocus;  // focused
    // The previous scene is already gone when this runs, so it comes as its name and index.
    EventList<const Engine::SceneManager::SceneInfo&, Engine::Scene&> eventActiveSceneChanged;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override { eventUpdate.Invoke(); }
    void LateUpdate() override { eventLateFrame.Invoke(); }
    void FixedUpdate() override { eventPhysicsStep.Invoke(); }
    void OnApplicationQuit() override;

private:
    int _pauseListener = 0;
    int _focusListener = 0;
    int _sceneListener = 0;
};

}  // namespace Quorix::Framework
