#include "server/protocol/ApiResponse.h"

#include "server/HttpLib.h"

namespace Server {

void ApiResponse::Json(httplib::Response& res, nlohmann::json body) {
    res.set_header("Cache-Control", "no-store");
    res.set_content(body.dump(), "application/json");
}

void ApiResponse::Ok(httplib::Response& res, nlohmann::json extra) {
    extra["status"] = kOk;
    if (!extra.contains("message")) extra["message"] = "ok";
    Json(res, std::move(extra));
}

void ApiResponse::BadRequest(httplib::Response& res, const std::string& reason) {
    res.status = 400;
    Json(res, {{"status", kBadRequest}, {"message", reason}});
}

}  // namespace Server
