#pragma once

#include <string>
#include <vector>

namespace Platform {

// One paid ad impression as the attribution service records it.
struct AdRevenueRecord {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network, adUnit, placement;
};

// Stand-in for the attribution service a phone build links: started with an app token, it tracks
// events by token and ad-revenue records. It has no server of its own; what it is told goes to the
// program log and stays readable for tests. Before Start nothing is tracked.
class AttributionService {
public:
    static constexpr const char* kSourceMediation = "mediation_test_network";
    static constexpr std::size_t kKept = 256;

    enum class Environment { Sandbox, Production };

    AttributionService() = delete;

    static void Start(std::string appToken, Environment environment, bool suppressLogs);
    static bool started();
    static void TrackEvent(const std::string& token);
    static void TrackAdRevenue(AdRevenueRecord record);

    static const std::vector<std::string>& trackedEvents();
    static const std::vector<AdRevenueRecord>& revenues();
    static void Reset();
};

}  // namespace Platform
