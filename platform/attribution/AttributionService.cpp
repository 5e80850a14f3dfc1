/*
 * Keeps one process-wide record of tracked events and ad revenues, built on first use. Start opens
 * the gate that both Track methods check; each then logs unless quiet and passes its item to Keep,
 * which bounds the list.
 */
#include "platform/attribution/AttributionService.h"

#include "engine/core/Log.h"

namespace Platform {
namespace {

struct State {
    bool started = false;
    bool quiet = false;
    std::vector<std::string> events;
    std::vector<AdRevenueRecord> revenues;
};

State& S() {
    static State s;
    return s;
}

// Drops the oldest entry when full: the 257th item pushes out the first and the size stays 256.
// Testing for equality is enough because the lists grow only here, one item at a time.
template <class T>
void Keep(std::vector<T>& list, T item) {
    if (list.size() == AttributionService::kKept) list.erase(list.begin());
    list.push_back(std::move(item));
}

}  // namespace

void AttributionService::Start(std::string appToken, Environment environment, bool suppressLogs) {
    S().started = true;
    S().quiet = suppressLogs;
    if (!suppressLogs)
        Engine::Log::Info("Attribution: started for " + appToken +
                          (environment == Environment::Production ? " (production)" : " (sandbox)"));
}

bool AttributionService::started() { return S().started; }

void AttributionService::TrackEvent(const std::string& token) {
    if (!S().started) return;
    if (!S().quiet) Engine::Log::Info("Attribution: event " + token);
    Keep(S().events, token);
}

void AttributionService::TrackAdRevenue(AdRevenueRecord record) {
    if (!S().started) return;
    // Logged first, since the next step moves the record away.
    if (!S().quiet) Engine::Log::Info("Attribution: ad revenue " + std::to_string(record.revenue) + " " + record.currency);
    Keep(S().revenues, std::move(record));
}

const std::vector<std::string>& AttributionService::trackedEvents() { return S().events; }
const std::vector<AdRevenueRecord>& AttributionService::revenues() { return S().revenues; }
// Also closes the gate: tracking is ignored until the next Start.
void AttributionService::Reset() { S() = State{}; }

}  // namespace Platform
