/*
 * Layers fetched values over defaults and keeps a bounded list of analytics events, all in one
 * process-wide State. A fetched body goes through ParseValues into Activate, which saves the set
 * and makes it current. Active loads the saved set on first use through the same parser, so
 * lookups work before any fetch. Answers that need no server go out through Later.
 */
#include "platform/remote/RemoteConfigService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/web/WebRequest.h"

namespace Platform {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

struct State {
    std::string serverUrl;
    DependencyStatus status = DependencyStatus::Available;
    FetchSettings settings;
    Values defaults;
    std::optional<Values> active;  // read from the preference store on first use
    double lastFetch = -1.0;       // real time of the last fetch that brought values
    std::vector<AnalyticsEvent> events;
};

State& S() {
    static State s;
    return s;
}

// Posts fn as a zero-delay call, so an answer known at once still arrives after the caller has
// returned.
void Later(std::function<void()> fn) {
    Engine::Tweens::DelayedCall(0.f, [fn = std::move(fn)] { fn(); }, true);
}

// A JSON object's members as texts; nothing when the body is not such an object.
std::optional<Values> ParseValues(std::string_view body, std::string& reason) {
    // Checked before parsing, so an oversized body never reaches the parser.
    if (body.size() > RemoteConfigService::kMaxBodyBytes) {
        reason = "the answer is larger than " + std::to_string(RemoteConfigService::kMaxBodyBytes) + " bytes";
        return std::nullopt;
    }
    // With exceptions turned off, malformed text comes back as a discarded value.
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        reason = "the answer is not a JSON object";
        return std::nullopt;
    }
    Values values;
    // A bad member loses only itself: {"a":"x","b":5,"c":[1]} gives a = "x" and b = "5", while c
    // is left out with a warning.
    for (const auto& [key, value] : json.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean())
            values[key] = value.dump();
        else
            Engine::Log::Warning("RemoteConfigService: value of \"" + key + "\" is not a text; left out");
    }
    return values;
}

Values& Active() {
    State& s = S();
    if (!s.active) {
        // Filled before the read, so unreadable saved text leaves an empty set and is not parsed
        // again on each lookup.
        s.active.emplace();
        const std::string saved = Engine::PlayerPrefs::GetString(RemoteConfigService::kActiveValuesKey, "{}");
        std::string reason;
        if (auto values = ParseValues(saved, reason))
            *s.active = std::move(*values);
        else
            Engine::Log::Warning("RemoteConfigService: saved values unreadable (" + reason + "); starting empty");
    }
    return *s.active;
}

// Replaces the whole set: a key missing from the new values falls back to its default, if it has
// one. Saving comes first because the last step moves the values away.
void Activate(Values values) {
    nlohmann::json saved = nlohmann::json::object();
    for (const auto& [key, value] : values) saved[key] = value;
    Engine::PlayerPrefs::SetString(RemoteConfigService::kActiveValuesKey, saved.dump());
    Engine::PlayerPrefs::Save();
    Active() = std::move(values);
}

}  // namespace

const char* RemoteConfigService::StatusName(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableDisabled";
}

void RemoteConfigService::SetServerUrl(std::string url) { S().serverUrl = std::move(url); }
const std::string& RemoteConfigService::serverUrl() { return S().serverUrl; }

void RemoteConfigService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // Copied now, so a later SetDependencyStatus does not change an answer already on its way.
    const DependencyStatus status = S().status;
    Later([done = std::move(done), status] { done(status); });
}

void RemoteConfigService::LogEvent(std::string name, std::vector<std::pair<std::string, AnalyticsValue>> parameters) {
    std::string line = "Analytics: " + name;
    for (const auto& [key, value] : parameters) {
        line += " " + key + "=";
        // Numbers go through std::to_string, so 0.5 is logged as 0.500000.
        std::visit([&line](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                line += v;
            else
                line += std::to_string(v);
        }, value);
    }
    Engine::Log::Info(line);
    auto& events = S().events;
    if (events.size() == kKeptEvents) events.erase(events.begin());
    events.push_back({std::move(name), std::move(parameters)});
}

const FetchSettings& RemoteConfigService::fetchSettings() { return S().settings; }

void RemoteConfigService::SetFetchSettingsAsync(const FetchSettings& settings, std::function<void()> done) {
    S().settings = settings;
    Later(std::move(done));
}

void RemoteConfigService::SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done) {
    // Replaces the earlier defaults rather than adding to them.
    S().defaults = Values(defaults.begin(), defaults.end());
    Later(std::move(done));
}

void RemoteConfigService::FetchAndActivateAsync(std::function<void(bool)> done) {
    State& s = S();
    if (s.serverUrl.empty()) {
        Later([done = std::move(done)] { done(false); });
        return;
    }
    const double now = Engine::Time::realtimeSinceStartup();
    // lastFetch is negative until a fetch succeeds, so the first one is not held back. With the
    // default interval of 43200000 ms, a call 100 s after a success compares 100000 with it and
    // answers false.
    if (s.lastFetch >= 0 && (now - s.lastFetch) * 1000.0 < double(s.settings.minimumFetchIntervalMs)) {
        Later([done = std::move(done)] { done(false); });
        return;
    }
    Engine::WebRequest::Get(s.serverUrl + "/remote/values", {}, float(s.settings.fetchTimeoutMs) / 1000.f,
                            [done = std::move(done)](const Engine::WebResponse& response) {
                                // Holds the request's own error at first; ParseValues overwrites
                                // it when it rejects the body.
                                std::string reason = response.error;
                                std::optional<Values> values;
                                if (response.ok) values = ParseValues(response.body, reason);
                                if (!values) {
                                    Engine::Log::Warning("RemoteConfigService: fetch failed: " + reason);
                                    done(false);
                                    return;
                                }
                                // Set on success only, so a failed fetch can be retried without
                                // waiting out the interval.
                                S().lastFetch = Engine::Time::realtimeSinceStartup();
                                // Activated before done is called, so the callback already reads
                                // the new values.
                                Activate(std::move(*values));
                                done(true);
                            });
}

std::vector<std::string> RemoteConfigService::Keys() {
    Values all = S().defaults;
    // Shared keys merge: defaults a, b and active b, c give a, b, c, in sorted order.
    for (const auto& [key, value] : Active()) all[key] = value;
    std::vector<std::string> keys;
    for (const auto& entry : all) keys.push_back(entry.first);
    return keys;
}

// An active value wins even when it is an empty text. The map's transparent comparison lets find
// take the string_view without building a string.
std::optional<std::string> RemoteConfigService::GetValue(std::string_view key) {
    const Values& active = Active();
    if (auto it = active.find(key); it != active.end()) return it->second;
    if (auto it = S().defaults.find(key); it != S().defaults.end()) return it->second;
    return std::nullopt;
}

const std::vector<AnalyticsEvent>& RemoteConfigService::events() { return S().events; }
void RemoteConfigService::SetDependencyStatus(DependencyStatus status) { S().status = status; }
// The preference store is left alone, so the next lookup loads the last activated values again.
void RemoteConfigService::Reset() { S() = State{}; }

}  // namespace Platform
