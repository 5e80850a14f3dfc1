#pragma once

#include <string_view>

namespace Engine {

// What a GET may ask for, checked before anything touches the network (curl or the browser's fetch).
class RequestChecks {
public:
    // http:// or https://, in any letter case.
    static bool IsWebUrl(std::string_view url);
    // A name that is an HTTP token and a value that cannot end the header line early.
    static bool IsValidHeader(std::string_view name, std::string_view value);
};

}  // namespace Engine
