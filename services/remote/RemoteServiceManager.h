#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/events/EventList.h"

namespace Quorix::Sdk {

// Starts the remote-configuration and analytics service once per launch, fetches its values, turns
// them into RemoteConfig::CONFIG and announces each load. The service's continuations come back on
// the main thread, so every reader of CONFIG and every listener runs there. A failure anywhere
// leaves the defaults (or the last good record) in place and reaches the game only as a log line.
class RemoteServiceManager {
public:
    static constexpr int kMinimumFetchIntervalMs = 1000;
    static constexpr int kFetchTimeoutMs = 10000;

    RemoteServiceManager() = delete;

    // Raised on the main thread once RemoteConfig::CONFIG has been replaced and decoded.
    static constinit inline Framework::EventList<> eventRemoteConfigLoaded;

    // The service answered its dependency check as available.
    static bool serviceInitialized() { return s_serviceInitialized; }
    // Fallback texts of GetStringValueConfig when the service fails.
    static std::map<std::string, std::string, std::less<>>& defaultConfig() { return s_defaultConfig; }

    // Called once by the service boot: dependency check, login event, fetch settings, defaults,
    // fetch-and-activate, then LoadRemoteConfig.
    static void Init();
    // Rebuilds RemoteConfig::CONFIG from the service's active values and raises the event; a value
    // a number field cannot take keeps the previous record and raises nothing.
    static void LoadRemoteConfig();

    static std::string GetStringValueConfig(std::string_view key, std::string_view def);
    static int GetIntValueConfig(std::string_view key, int def);
    static bool GetBoolValueConfig(std::string_view key, bool def);
    static float GetFloatValueConfig(std::string_view key, float def);

    // One analytics event `key` with "success" = 1, once the service is initialised.
    static void Log(std::string_view key);

    // Tests: back to a process that never called Init.
    static void Reset();

private:
    static void InitRemoteConfig();
    static void FetchDataAsync();

    static inline bool s_serviceInitialized = false;
    static inline std::map<std::string, std::string, std::less<>> s_defaultConfig;
};

}  // namespace Quorix::Sdk
