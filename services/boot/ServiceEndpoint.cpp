/*
 * Builds server addresses by joining a path to the override or the configured base URL, both read
 * anew on each call.
 */
#include "services/boot/ServiceEndpoint.h"

#include "services/boot/QuorixConfig.h"

namespace Quorix::Sdk {

std::string ServiceEndpoint::BaseUrl() {
    std::string url = s_override.empty() ? QuorixConfig::CONFIG().serverUrl : s_override;
    while (url.ends_with('/')) url.pop_back();
    return url;
}

std::string ServiceEndpoint::Url(const std::string& path) {
    const std::string base = BaseUrl();
    return base.empty() ? std::string() : base + "/" + path;
}

}  // namespace Quorix::Sdk
