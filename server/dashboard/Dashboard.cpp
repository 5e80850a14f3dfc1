/*
 * Connects the dashboard's forms to the database and answers them with whole HTML pages. A request
 * passes the login check, then its input is checked, then the database is changed, and last the
 * page is gathered afresh, so it already shows the change. A refused input takes the same way
 * without the write and comes back as status 422 with its reasons. The handlers keep no state of
 * their own between requests.
 */
#include "server/dashboard/Dashboard.h"

#include "server/HttpLib.h"

#include <charconv>
#include <ctime>
#include <nlohmann/json.hpp>

#include "server/dashboard/AdminAuth.h"
#include "server/dashboard/DashboardPage.h"
#include "server/protocol/LogApi.h"
#include "server/storage/Database.h"
#include "server/tables/TableCheck.h"

namespace Server {
namespace {

constexpr int kDaysShown = 14;

std::int64_t Now() { return std::int64_t(std::time(nullptr)); }

// A field of a multipart form (the table upload: a form-encoded body is capped at 8 KB by the HTTP
// library, shorter than a table) or of a form-encoded one.
std::string Field(const httplib::Request& req, const char* name) {
    // A multipart part is looked for first; a name found in neither form gives an empty text.
    return req.has_file(name) ? req.get_file_value(name).content : req.get_param_value(name);
}

DashboardData Gather(Database& db) {
    DashboardData d;
    d.days = db.Days(kDaysShown);
    d.funnel = db.Funnel();
    d.ads = db.AdShows();
    d.remote = db.RemoteValues();
    d.records = db.RecordCount();
    // A kind with no table stored leaves its version at 0.
    if (auto t = db.Table("level")) d.levelVersion = t->version;
    if (auto t = db.Table("wave")) d.waveVersion = t->version;
    return d;
}

void Html(httplib::Response& res, std::string page, int status = 200) {
    res.status = status;
    res.set_header("Cache-Control", "no-store");
    res.set_header("X-Frame-Options", "SAMEORIGIN");
    // The policy forbids scripts and outside content. Inline styles must stay allowed, because the
    // page carries its style sheet in the head and the funnel's bar widths in style attributes.
    res.set_header("Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'");
    res.set_content(std::move(page), "text/html; charset=utf-8");
}

void Page(httplib::Response& res, Database& db, std::string notice, std::string problems = {}) {
    DashboardData d = Gather(db);
    d.notice = std::move(notice);
    // Noted before the move below, which leaves problems without a text to rely on.
    const bool refused = !problems.empty();
    d.problems = std::move(problems);
    Html(res, DashboardPage::Render(d), refused ? 422 : 200);
}

// Answers 401 with the login page unless the request is authorised.
bool Authorised(const AdminAuth& auth, const httplib::Request& req, httplib::Response& res) {
    if (auth.IsAuthorized(req)) return true;
    Html(res, DashboardPage::Login(auth.enabled() ? "" : "The server was started without an admin token."), 401);
    return false;
}

}  // namespace

// The key's form and the value's length are checked first, then the keys that need a certain type.
// A key not named here may hold any text within the limit, an empty one too.
std::string Dashboard::RemoteValueProblem(const std::string& key, const std::string& value) {
    if (!LogApi::IsName(key)) return "a key takes 1 to 64 letters, digits, _ - .";
    if (value.size() > kMaxRemoteValueBytes) return "the value is longer than 64 KB";
    if (key == "appVersion" || key == "waveConfigVersion") {
        int number = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The number must use up the text: "12" passes, while "3.5" stops at the point and "12 "
        // at the space, and both are refused. A number too large for an int sets ec.
        if (value.empty() || ec != std::errc() || end != value.data() + value.size())
            return key + " takes a whole number: the game refuses the whole load otherwise";
    }
    if (key == "adsConfigStr" || key == "adsRewardConfigStr" || key == "battleResultFactorStr") {
        // The false turns exceptions off, so bad JSON comes back as a discarded value. The object
        // test is needed as well: "[1]" parses but is refused.
        const auto parsed = nlohmann::json::parse(value, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) return key + " takes a JSON object";
    }
    return {};
}

// The handlers hold references to db, auth and tables, so these three must outlive the serving of
// http.
void Dashboard::Install(httplib::Server& http, Database& db, const AdminAuth& auth, const TableCheck& tables) {
    http.Get("/dashboard", [&db, &auth](const httplib::Request& req, httplib::Response& res) {
        if (Authorised(auth, req, res)) Page(res, db, "");
    });
    http.Get("/dashboard/login", [&auth](const httplib::Request&, httplib::Response& res) {
        Html(res, DashboardPage::Login(auth.enabled() ? "" : "The server was started without an admin token."));
    });
    http.Post("/dashboard/login", [&db, &auth](const httplib::Request& req, httplib::Response& res) {
        // With no admin token set, IsTokenRight refuses any text, so a login cannot succeed then.
        if (!auth.IsTokenRight(req.get_param_value("token")))
            return Html(res, DashboardPage::Login("That is not the admin token."), 401);
        res.set_header("Set-Cookie", auth.LoginCookie());
        // The page is sent in the answer to the login itself, together with the cookie, so this
        // handler does not ask for authorisation first.
        Page(res, db, "Logged in.");
    });
    http.Post("/dashboard/remote", [&db, &auth](const httplib::Request& req, httplib::Response& res) {
        if (!Authorised(auth, req, res)) return;
        const std::string key = req.get_param_value("key");
        const std::string value = req.get_param_value("value");
        // Only "delete" deletes; another action, or none, goes on to save. Deleting skips the
        // value checks, as the value is not used.
        if (req.get_param_value("action") == "delete") {
            db.DeleteRemoteValue(key);
            return Page(res, db, "Deleted " + key + ".");
        }
        if (std::string problem = RemoteValueProblem(key, value); !problem.empty())
            return Page(res, db, "", key + " was not saved: " + problem);
        db.SetRemoteValue(key, value, Now());
        Page(res, db, "Saved " + key + ".");
    });
    http.Post("/dashboard/table", [&db, &auth, &tables](const httplib::Request& req, httplib::Response& res) {
        if (!Authorised(auth, req, res)) return;
        const std::string kind = Field(req, "kind");
        // A chosen file wins over the text field.
        std::string csv = Field(req, "file");
        if (csv.empty()) csv = Field(req, "csv");
        // Done before the check, so the text that is checked is the text that is stored.
        std::erase(csv, '\r');  // browsers send a textarea's lines with CRLF
        if (!TableCheck::IsKind(kind)) return Page(res, db, "", "kind takes level or wave");
        if (std::string problems = tables.Problems(kind, csv); !problems.empty())
            return Page(res, db, "", "The " + kind + " table was refused:\n" + problems);
        const int version = db.PutTable(kind, csv, Now());
        // The new version is published after the table is stored, so a reader who sees the number
        // finds the table already there. A level table has no such remote value.
        if (kind == "wave") db.SetRemoteValue("waveConfigVersion", std::to_string(version), Now());
        Page(res, db, "The " + kind + " table is now version " + std::to_string(version) + ".");
    });
}

}  // namespace Server
