#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

enum class DependencyStatus { Available, UnavailableDisabled };

struct FetchSettings {
    std::uint64_t minimumFetchIntervalMs = 12 * 3600 * 1000;
    std::uint64_t fetchTimeoutMs = 60 * 1000;
};

using AnalyticsValue = std::variant<std::int64_t, double, std::string>;
struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, AnalyticsValue>> parameters;
};

// Stand-in for the remote-configuration and analytics service a phone build links. Its values come
// from our game server (GET {server}/remote/values, a JSON object of texts); with no server set every
// fetch fails at once and quietly. Fetched values become active at fetch-and-activate and are kept in
// the preference store, so a later launch that cannot reach the server still has them. A response
// that is not a JSON object of texts, numbers or bools, or that is larger than kMaxBodyBytes, changes
// nothing. Analytics events go to the program log. Every continuation runs on the main thread from
// the frame loop, never inside the call that started it.
class RemoteConfigService {
public:
    static constexpr const char* kActiveValuesKey = "Platform.RemoteConfig.active";
    static constexpr std::size_t kMaxBodyBytes = 256 * 1024;
    static constexpr const char* kLoginEvent = "login";
    // Kept for tests and the automation dump; older events drop out.
    static constexpr std::size_t kKeptEvents = 256;

    RemoteConfigService() = delete;

    static const char* StatusName(DependencyStatus status);
    // The base URL of the game server; empty: no server.
    static void SetServerUrl(std::string url);
    static const std::string& serverUrl();

    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
    static void LogEvent(std::string name, std::vector<std::pair<std::string, AnalyticsValue>> parameters = {});

    static const FetchSettings& fetchSettings();
    static void SetFetchSettingsAsync(const FetchSettings& settings, std::function<void()> done);
    static void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done);
    // Fetches (unless the last fetch is younger than the minimum interval) and activates; `done`
    // gets whether new values were fetched.
    static void FetchAndActivateAsync(std::function<void(bool)> done);

    // The keys of the active values and the defaults.
    static std::vector<std::string> Keys();
    // The active value of `key`, else its default, else nothing.
    static std::optional<std::string> GetValue(std::string_view key);

    // Tests: what the service was asked, and a way to make it unavailable.
    static const std::vector<AnalyticsEvent>& events();
    static void SetDependencyStatus(DependencyStatus status);
    static void Reset();
};

}  // namespace Platform
