/*
 * Drives a chain of asynchronous steps from the dependency check to an announced record, and
 * offers single-value lookups beside it. Init sets s_serviceInitialized and goes on through
 * InitRemoteConfig to FetchDataAsync, whose last continuation calls LoadRemoteConfig. That flag
 * gates the load and the events sent through Log. The lookups ask the service directly, not
 * CONFIG, and fall back to a default when it has no usable value.
 */
#include "services/remote/RemoteServiceManager.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "platform/remote/RemoteConfigService.h"
#include "services/remote/RemoteConfig.h"

namespace Quorix::Sdk {
namespace {

using Platform::RemoteConfigService;

void Debug(const std::string& line) { Engine::Log::Info("RemoteServiceManager: " + line); }

// The number must fill the text from end to end. Nothing is trimmed, so "12 " fails here though
// RemoteConfig::FromValues would take it.
template <class T>
bool ReadNumber(const std::string& text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

void RemoteServiceManager::Init() {
    Debug("starting the remote configuration service");
    RemoteConfigService::CheckAndFixDependenciesAsync([](Platform::DependencyStatus status) {
        Debug(std::string("dependency status ") + RemoteConfigService::StatusName(status));
        if (status != Platform::DependencyStatus::Available) {
            s_serviceInitialized = false;
            Debug(std::string("could not resolve all dependencies: ") + RemoteConfigService::StatusName(status));
            return;
        }
        // The flag must be set before InitRemoteConfig, whose Log call sends nothing while it is
        // false.
        s_serviceInitialized = true;
        RemoteConfigService::LogEvent(RemoteConfigService::kLoginEvent);
        InitRemoteConfig();
    });
}

void RemoteServiceManager::InitRemoteConfig() {
    Log("InitRemoteConfig");
    FetchDataAsync();
}

void RemoteServiceManager::FetchDataAsync() {
    Debug("fetching remote values");
    Platform::FetchSettings settings = RemoteConfigService::fetchSettings();
    settings.minimumFetchIntervalMs = kMinimumFetchIntervalMs;
    settings.fetchTimeoutMs = kFetchTimeoutMs;
    // Each step starts in the continuation of the one before, so the settings are in place when
    // the fetch begins. The fetch's result flag is ignored: a load follows either way.
    RemoteConfigService::SetFetchSettingsAsync(settings, [] {
        RemoteConfigService::SetDefaultsAsync({}, [] {
            RemoteConfigService::FetchAndActivateAsync([](bool) { LoadRemoteConfig(); });
        });
    });
}

void RemoteServiceManager::LoadRemoteConfig() {
    Log("LoadRemoteConfig");
    if (!s_serviceInitialized) return;
    std::map<std::string, std::string> values;
    // A key without a value is left out of the map, so FromValues keeps that field's default.
    for (const std::string& key : RemoteConfigService::Keys())
        if (auto value = RemoteConfigService::GetValue(key)) values.emplace(key, std::move(*value));
    std::string error;
    std::optional<RemoteConfig> config = RemoteConfig::FromValues(values, error);
    if (!config) {
        Engine::Log::Error("RemoteServiceManager: remote values not loaded: " + error);
        return;
    }
    // Assigning a fresh record drops what an earlier load decoded; DecodeData skips empty texts
    // and would otherwise leave the old typed records standing.
    RemoteConfig::CONFIG() = std::move(*config);
    RemoteConfig::CONFIG().DecodeData();
    Debug("LoadRemoteConfig Complete: " + RemoteConfig::CONFIG().ToJson().dump());
    eventRemoteConfigLoaded.Invoke();
}

std::string RemoteServiceManager::GetStringValueConfig(std::string_view key, std::string_view def) {
    auto value = RemoteConfigService::GetValue(key);
    // The two empty cases differ: with no value from the service, s_defaultConfig is asked before
    // `def`, while a value that is an empty text goes straight to `def`.
    if (!value) {
        const auto fallback = s_defaultConfig.find(key);
        return fallback != s_defaultConfig.end() ? fallback->second : std::string(def);
    }
    return value->empty() ? std::string(def) : *value;
}

int RemoteServiceManager::GetIntValueConfig(std::string_view key, int def) {
    std::int64_t number = 0;
    const auto value = RemoteConfigService::GetValue(key);
    return value && ReadNumber(*value, number) ? int(number) : def;
}

bool RemoteServiceManager::GetBoolValueConfig(std::string_view key, bool def) {
    const auto value = RemoteConfigService::GetValue(key);
    // An absent value equals neither text and falls through to `def`, as do other spellings such
    // as "True".
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    return def;
}

float RemoteServiceManager::GetFloatValueConfig(std::string_view key, float def) {
    double number = 0;
    const auto value = RemoteConfigService::GetValue(key);
    // from_chars reads "inf" and "nan" as numbers, so isfinite is what turns those into `def`.
    return value && ReadNumber(*value, number) && std::isfinite(number) ? float(number) : def;
}

void RemoteServiceManager::Log(std::string_view key) {
    if (!s_serviceInitialized) return;
    RemoteConfigService::LogEvent(std::string(key), {{"success", std::int64_t(1)}});
}

void RemoteServiceManager::Reset() {
    s_serviceInitialized = false;
    s_defaultConfig.clear();
}

}  // namespace Quorix::Sdk
