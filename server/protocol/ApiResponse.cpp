#include "server/protocol/ApiResponse.h"

#include "server/HttpLib.h"

namespace Server {

void ApiResponse::Json(httplib::Response& res, nlohmann::json body) {
    res.set_header("Cache-Control", "no-store");
    // With the charset the HTTP library leaves these few bytes uncompressed: compressing them cost
    // the server and the game's frame (brotli set-up per answer) more than the bytes saved.
    res.set_content(body.dump(), "application/json; charset=utf-8");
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
