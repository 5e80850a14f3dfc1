#pragma once

#include <string>

namespace Quorix::Sdk {

// Where the services reach our game server: the run's --server URL, else the service configuration's
// serverUrl; empty (neither set) keeps the game offline, on its shipped tables and defaults, silently.
class ServiceEndpoint {
public:
    ServiceEndpoint() = delete;

    // The --server flag of this run; empty clears it.
    static void SetOverride(std::string url) { s_override = std::move(url); }
    // Without a trailing "/".
    static std::string BaseUrl();
    // `path` (no leading "/") under the base URL; empty when offline.
    static std::string Url(const std::string& path);

private:
    static inline std::string s_override;
};

}  // namespace Quorix::Sdk
