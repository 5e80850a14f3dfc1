/*
 * Hands the stored remote values and tables to clients, reading the database anew on each request,
 * so a dashboard edit shows in the next answer.
 */
#include "server/protocol/ConfigApi.h"

#include "server/HttpLib.h"

#include "server/protocol/ApiResponse.h"
#include "server/storage/Database.h"

namespace Server {

void ConfigApi::Install(httplib::Server& http, Database& db) {
    http.Get("/remote/values", [&db](const httplib::Request&, httplib::Response& res) {
        nlohmann::json values = nlohmann::json::object();
        // Values stay JSON strings whatever they hold: a stored 6 is sent as "6".
        for (const auto& [key, value] : db.RemoteValues()) values[key] = value;
        ApiResponse::Json(res, std::move(values));
    });
    http.Get(R"(/tables/(level|wave)\.csv)", [&db](const httplib::Request& req, httplib::Response& res) {
        // The route's pattern matches level or wave alone, so no further check of the kind is
        // needed.
        const auto table = db.Table(req.matches[1]);
        if (!table) {
            res.status = 404;
            res.set_content("no table uploaded\n", "text/plain");
            return;
        }
        res.set_header("X-Table-Version", std::to_string(table->version));
        res.set_header("Cache-Control", "no-store");
        res.set_content(table->csv, "text/csv; charset=utf-8");
    });
}

}  // namespace Server
