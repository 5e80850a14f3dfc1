#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace httplib {
struct Response;
}

namespace Server {

// The JSON answers of the client-facing routes: {"status", "message"} plus the call's own members.
class ApiResponse {
public:
    static constexpr int kOk = 0;
    static constexpr int kRedirect = 1;
    static constexpr int kBadRequest = 2;

    ApiResponse() = delete;

    static void Json(httplib::Response& res, nlohmann::json body);
    static void Ok(httplib::Response& res, nlohmann::json extra = nlohmann::json::object());
    // 400 with the reason in "message".
    static void BadRequest(httplib::Response& res, const std::string& reason);
};

}  // namespace Server
