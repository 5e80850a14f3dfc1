#pragma once

#include "framework/events/EventList.h"

namespace Quorix::Sdk {

// The remote-configuration service's side that the rest of the game listens to.
class RemoteServiceManager {
public:
    RemoteServiceManager() = delete;

    // Raised on the main thread once RemoteConfig::CONFIG has been replaced and decoded.
    static constinit inline Framework::EventList<> eventRemoteConfigLoaded;
};

}  // namespace Quorix::Sdk
