/*
 * Answers the game's calls for sessions, events and client properties, which arrive as GET
 * requests with their data in path and query. Each handler first goes through Parsed, which checks
 * the names in the path and decodes the query into typed pairs in order; after that it picks out
 * the members it needs. Sessions and properties go straight to the Database, events to the
 * RecordWriter. A call that fails a check is answered with 400 before anything is stored.
 */
#include "server/protocol/LogApi.h"

#include "server/HttpLib.h"

#include <algorithm>
#include <ctime>
#include <optional>

#include "server/protocol/ApiResponse.h"
#include "server/protocol/QueryString.h"
#include "server/protocol/QueryValue.h"
#include "server/storage/Database.h"
#include "server/storage/RecordWriter.h"

namespace Server {
namespace {

using nlohmann::json;
using Pairs = std::vector<std::pair<std::string, json>>;

std::int64_t Now() { return std::int64_t(std::time(nullptr)); }

// The decoded pairs of the query, or nothing with `reason` set. A repeated key keeps its first place
// and takes the last value, as the client builds them.
std::optional<Pairs> DecodedQuery(const httplib::Request& req, std::string& reason) {
    // Parsed from the raw target, since the HTTP library keeps its own parameters in a multimap,
    // which loses the order of the query.
    const auto raw = QueryString::Parse(req.target, LogApi::kMaxPairs);
    if (!raw) {
        reason = "the query is malformed or has more than " + std::to_string(LogApi::kMaxPairs) + " pairs";
        return std::nullopt;
    }
    Pairs pairs;
    for (const auto& [key, text] : *raw) {
        auto value = QueryValue::Decode(text);
        if (!value) {
            reason = "the value of \"" + key + "\" does not read as its type";
            return std::nullopt;
        }
        // A linear search is enough, as the pair limit keeps the list short. For keys a, b, a the
        // result is a with its second value, then b.
        auto same = std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == key; });
        if (same != pairs.end())
            same->second = std::move(*value);
        else
            pairs.emplace_back(key, std::move(*value));
    }
    return pairs;
}

bool CheckNames(const httplib::Request& req, httplib::Response& res, std::size_t count) {
    // Group 0 is the whole match, so the path parts start at 1. The count must agree with the
    // groups in the route's pattern.
    for (std::size_t i = 1; i <= count; ++i)
        if (!LogApi::IsName(req.matches[int(i)])) {
            ApiResponse::BadRequest(res, "app token, client id and event name take 1 to 64 letters, digits, _ - .");
            return false;
        }
    return true;
}

// The request's decoded pairs once its `names` path parts are valid names; else answers 400.
std::optional<Pairs> Parsed(const httplib::Request& req, httplib::Response& res, std::size_t names) {
    // Where this returns nothing the 400 is already written, so callers simply return.
    if (!CheckNames(req, res, names)) return std::nullopt;
    std::string reason;
    auto pairs = DecodedQuery(req, reason);
    if (!pairs) ApiResponse::BadRequest(res, reason);
    return pairs;
}

// The pointer leads into pairs and is valid only as long as they live unchanged; null when the key
// is absent.
const json* Find(const Pairs& pairs, std::string_view key) {
    for (const auto& [k, v] : pairs)
        if (k == key) return &v;
    return nullptr;
}

std::optional<std::string> TextOf(const Pairs& pairs, std::string_view key) {
    const json* v = Find(pairs, key);
    // A value of another type counts as absent: a number sent as state gives nothing, not its
    // digits.
    return v && v->is_string() ? std::optional<std::string>(v->get<std::string>()) : std::nullopt;
}

}  // namespace

bool LogApi::IsName(const std::string& text) {
    if (text.empty() || text.size() > kMaxNameLength) return false;
    // The routes let through anything but a slash, so this is what narrows the names. The cast
    // matters because isalnum is undefined for negative values, which bytes above 127 can be in a
    // plain char.
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

void LogApi::Install(httplib::Server& http, Database& db, RecordWriter& records, std::string redirect) {
    // The redirect is captured by copy because the handler outlives this call's parameter; the
    // database and the writer are held by reference and must outlive the serving.
    http.Get(R"(/session_start/([^/]+)/([^/]+))", [&db, redirect](const httplib::Request& req, httplib::Response& res) {
        const auto pairs = Parsed(req, res, 2);
        if (!pairs) return;
        const json* version = Find(*pairs, "version");
        const json* platform = Find(*pairs, "platform");
        // A fractional number such as 1.0 is refused too, as its JSON type is not an integer.
        if (!version || !version->is_number_integer() || !platform || !platform->is_number_integer())
            return ApiResponse::BadRequest(res, "session_start needs whole numbers version and platform");
        // Comes after the checks, so a malformed start gets 400 even when redirecting, and before
        // StartSession, so a redirected client leaves no session here.
        if (!redirect.empty())
            return ApiResponse::Json(res, {{"status", ApiResponse::kRedirect}, {"message", "redirect"},
                                           {"sessionId", ""}, {"baseUrl", redirect}});
        const std::string id = db.StartSession(req.matches[1], req.matches[2], version->get<std::int64_t>(),
                                               platform->get<std::int64_t>(), Now());
        ApiResponse::Ok(res, {{"sessionId", id}, {"baseUrl", ""}});
    });

    http.Get(R"(/log/([^/]+)/([^/]+)/([^/]+))", [&records](const httplib::Request& req, httplib::Response& res) {
        const auto pairs = Parsed(req, res, 3);
        if (!pairs) return;
        LogRecord record;
        record.app = req.matches[1];
        record.client = req.matches[2];
        record.event = req.matches[3];
        // Every pair is kept in params, including those copied into members of their own below. A
        // level that is not a whole number therefore stays in params while record.level is left
        // unset.
        for (const auto& [key, value] : *pairs) record.params[key] = value;
        if (const json* level = Find(*pairs, "level"); level && level->is_number_integer())
            record.level = level->get<std::int64_t>();
        record.state = TextOf(*pairs, "state");
        record.placement = TextOf(*pairs, "placement");
        record.adType = TextOf(*pairs, "type");
        records.Add(std::move(record), Now());
        ApiResponse::Ok(res);
    });

    http.Get(R"(/set/([^/]+)/([^/]+))", [&db](const httplib::Request& req, httplib::Response& res) {
        const auto pairs = Parsed(req, res, 2);
        if (!pairs) return;
        db.SetProperties(req.matches[1], req.matches[2], *pairs);
        ApiResponse::Ok(res);
    });

    http.Get(R"(/get/([^/]+)/([^/]+))", [&db](const httplib::Request& req, httplib::Response& res) {
        const auto pairs = Parsed(req, res, 2);
        if (!pairs) return;
        const json* keys = Find(*pairs, "keys");
        // A missing list is an error, but an empty one passes and asks for no names.
        if (!keys || !keys->is_array()) return ApiResponse::BadRequest(res, "get needs keys as a text list (_S…)");
        std::vector<std::string> names;
        for (const json& key : *keys) names.push_back(key.get<std::string>());
        ApiResponse::Ok(res, {{"clientData", db.GetProperties(req.matches[1], req.matches[2], names)}});
    });
}

}  // namespace Server
