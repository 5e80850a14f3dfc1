#pragma once

#include <string>

namespace Engine {

// What a finished GET hands to its callback.
struct WebResponse {
    bool ok = false;     // a 2xx answer whose body is text within the size bound
    int status = 0;      // the HTTP status when an answer arrived, else 0
    std::string body;    // the body text; empty when it was not text or too large
    std::string error;   // empty when ok: "timeout", "connection refused", "HTTP 404", "body is not text", ...
    std::string url;     // the URL that was asked for (before redirects)
};

}  // namespace Engine
