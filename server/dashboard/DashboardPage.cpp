/*
 * Builds the dashboard's HTML as one string. Render writes the head and the notices, then passes
 * the string through one helper per section, and each helper appends a complete section element,
 * so their order in Render is the order in the page. Data comes in through DashboardData alone;
 * nothing here reads the database. Texts go through Escape before they are joined in, while
 * numbers go through Num and need no escaping. Login builds its smaller page from the same head.
 */
#include "server/dashboard/DashboardPage.h"

#include <algorithm>
#include <cstdio>

namespace Server {
namespace {

// Some rules carry meaning beyond looks: pre-wrap on .problems keeps the line breaks of a refused
// table's reasons, and inline-block on .bar lets the empty spans of the funnel take the width
// given to them.
constexpr const char* kStyle = R"CSS(
body{font-family:DejaVu Sans,Arial,sans-serif;margin:0;background:#f3f1ec;color:#222}
header{background:#2d3a5a;color:#fff;padding:14px 24px}header h1{margin:0;font-size:22px}
header p{margin:4px 0 0;opacity:.8;font-size:13px}
main{display:grid;grid-template-columns:repeat(auto-fit,minmax(420px,1fr));gap:16px;padding:16px 24px}
section{background:#fff;border-radius:8px;padding:12px 16px;box-shadow:0 1px 3px #0002}
h2{font-size:16px;margin:4px 0 10px;color:#2d3a5a}
table{border-collapse:collapse;width:100%;font-size:13px}th,td{padding:4px 6px;text-align:right;border-bottom:1px solid #eee}
th:first-child,td:first-child{text-align:left}th{background:#f6f6f8}
.bar{display:inline-block;height:10px;background:#5a8f4e;vertical-align:middle}
.bar.lose{background:#c0504d}.notice{background:#e4f3df;padding:8px 24px;margin:0}
.problems{background:#fbe3e2;padding:8px 24px;margin:0;white-space:pre-wrap;font-family:monospace}
input[type=text]{width:100%;box-sizing:border-box;font-family:monospace}textarea{width:100%;height:140px;font-family:monospace}
.empty{color:#888;font-style:italic}#remote td:nth-child(2){width:65%}
)CSS";

std::string Num(std::int64_t n) { return std::to_string(n); }

// Leaves body and html open; Render and Login close them at their ends.
std::string Head(std::string_view title) {
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + DashboardPage::Escape(title) +
           "</title><style>" + kStyle + "</style></head><body>";
}

void Days(std::string& out, const DashboardData& d) {
    out += "<section id=\"days\"><h2>Players and sessions per day</h2>";
    // The empty case closes its own section before it returns, as the early returns of the funnel
    // and the ads do. Without that the sections after it would end up nested inside.
    if (d.days.empty()) {
        out += "<p class=\"empty\">No session yet.</p></section>";
        return;
    }
    out += "<table><tr><th>Day</th><th>Players</th><th>New players</th><th>Sessions</th></tr>";
    for (const DayRow& r : d.days)
        out += "<tr><td>" + DashboardPage::Escape(r.day) + "</td><td>" + Num(r.players) + "</td><td>" +
               Num(r.newPlayers) + "</td><td>" + Num(r.sessions) + "</td></tr>";
    out += "</table></section>";
}

void Funnel(std::string& out, const DashboardData& d) {
    out += "<section id=\"funnel\"><h2>Level funnel</h2>";
    if (d.funnel.empty()) {
        out += "<p class=\"empty\">No level played yet.</p></section>";
        return;
    }
    // Starts at 1 so that the widths below never divide by zero, even when no row has a play.
    std::int64_t most = 1;
    for (const FunnelRow& r : d.funnel) most = std::max(most, r.plays);
    out += "<table><tr><th>Level</th><th>Plays</th><th>Wins</th><th>Losses</th><th>Win rate</th><th></th></tr>";
    for (const FunnelRow& r : d.funnel) {
        // The rate counts finished plays only: 3 wins and 1 loss give 75 % however many plays were
        // started. With none finished the dash stays, and the division by zero is avoided.
        const std::int64_t decided = r.wins + r.losses;
        char rate[16] = "–";
        if (decided > 0) std::snprintf(rate, sizeof rate, "%.0f %%", 100.0 * double(r.wins) / double(decided));
        // Bars are scaled against the level with the most plays, which stands for 160 pixels. With
        // most at 40, 10 wins give 160 * 10 / 40 = 40 pixels. The fraction is cut off, so a small
        // count beside a large one can come out as 0 pixels: 1 of 200 does.
        const auto width = [most](std::int64_t n) { return std::to_string(int(160.0 * double(n) / double(most))); };
        out += "<tr class=\"level\"><td>" + Num(r.level) + "</td><td>" + Num(r.plays) + "</td><td>" + Num(r.wins) +
               "</td><td>" + Num(r.losses) + "</td><td>" + rate + "</td><td style=\"text-align:left\">" +
               "<span class=\"bar\" style=\"width:" + width(r.wins) + "px\"></span><span class=\"bar lose\" style=\"width:" +
               width(r.losses) + "px\"></span></td></tr>";
    }
    out += "</table></section>";
}

void Ads(std::string& out, const DashboardData& d) {
    out += "<section id=\"ads\"><h2>Ad shows per placement</h2>";
    if (d.ads.empty()) {
        out += "<p class=\"empty\">No ad shown yet.</p></section>";
        return;
    }
    out += "<table><tr><th>Placement</th><th>Type</th><th>Shows</th><th>Completed</th><th>Failed</th></tr>";
    // Placement and type are texts and are escaped; the three counts are numbers and are not.
    for (const AdRow& r : d.ads)
        out += "<tr><td>" + DashboardPage::Escape(r.placement) + "</td><td>" + DashboardPage::Escape(r.type) +
               "</td><td>" + Num(r.shows) + "</td><td>" + Num(r.completes) + "</td><td>" + Num(r.fails) + "</td></tr>";
    out += "</table></section>";
}

void Remote(std::string& out, const DashboardData& d) {
    out += "<section id=\"remote\"><h2>Remote values</h2><table><tr><th>Key</th><th>Value</th><th></th></tr>";
    // Each row posts its key in a hidden field, so the handler knows which value was edited. Both
    // buttons are named action, and the browser sends the value of the one pressed, which is how
    // the handler tells delete from save.
    for (const auto& [key, value] : d.remote)
        out += "<tr><td>" + DashboardPage::Escape(key) + "</td><td><form method=\"post\" action=\"/dashboard/remote\">"
               "<input type=\"hidden\" name=\"key\" value=\"" + DashboardPage::Escape(key) +
               "\"><input type=\"text\" name=\"value\" value=\"" + DashboardPage::Escape(value) +
               "\"></td><td><button name=\"action\" value=\"save\">Save</button> "
               "<button name=\"action\" value=\"delete\">Delete</button></form></td></tr>";
    // This form takes the key as typed text and posts to the same route as the rows, so naming a
    // key that exists changes its value.
    out += "</table><form id=\"remote-new\" method=\"post\" action=\"/dashboard/remote\"><p>"
           "<input type=\"text\" name=\"key\" placeholder=\"key, e.g. battleResultFactorStr\"></p><p>"
           "<input type=\"text\" name=\"value\" placeholder='value, e.g. {\"coinWinFactor\": 6, \"coinLoseFactor\": 2}'>"
           "</p><button name=\"action\" value=\"save\">Add or change</button></form></section>";
}

// The form must be multipart: otherwise the browser would send the chosen file's name in place of
// its content. The names kind, file and csv are the ones the upload handler reads, and the option
// values are the table kinds it accepts.
void Tables(std::string& out, const DashboardData& d) {
    out += "<section id=\"tables\"><h2>Level and wave tables</h2><p>Serving level table version " +
           Num(d.levelVersion) + " and wave table version " + Num(d.waveVersion) +
           ". A new table is checked as mv-table-check checks it; a wave table also raises the remote "
           "value waveConfigVersion, so players fetch it.</p>"
           "<form id=\"table-upload\" method=\"post\" action=\"/dashboard/table\" enctype=\"multipart/form-data\">"
           "<p><select name=\"kind\">"
           "<option value=\"level\">Level table</option><option value=\"wave\">Wave table</option></select></p>"
           "<p><input type=\"file\" name=\"file\" accept=\".csv,text/csv\"> or paste it:</p>"
           "<textarea name=\"csv\" placeholder=\"CSV text\"></textarea><p><button>Check and upload</button></p>"
           "</form></section>";
}

}  // namespace

std::string DashboardPage::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Each character is replaced once in a single pass, so the & of an entity just written is not
    // escaped again: "<&" becomes "&lt;&amp;". Calling Escape twice on a text would show the
    // entities to the reader. Bytes of multi-byte UTF-8 characters match no case and pass
    // unchanged.
    for (char c : text) switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            // Needed because keys and values are also placed inside double-quoted attributes,
            // where a bare quote would end the attribute early.
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out.push_back(c);
        }
    return out;
}

std::string DashboardPage::Render(const DashboardData& d) {
    std::string out = Head("Merge Vanguard — game server");
    out += "<header><h1>Merge Vanguard — game server</h1><p>" + Num(d.records) +
           " records stored</p></header>";
    // Notice and problems appear only when they hold text, so a plain visit shows neither.
    if (!d.notice.empty()) out += "<p class=\"notice\" id=\"notice\">" + Escape(d.notice) + "</p>";
    if (!d.problems.empty()) out += "<p class=\"problems\" id=\"problems\">" + Escape(d.problems) + "</p>";
    out += "<main>";
    Funnel(out, d);
    Days(out, d);
    Ads(out, d);
    Remote(out, d);
    Tables(out, d);
    out += "</main></body></html>";
    return out;
}

// An empty problem gives the plain form. The field name token is what the login handler reads.
std::string DashboardPage::Login(std::string_view problem) {
    std::string out = Head("Merge Vanguard — log in");
    out += "<header><h1>Merge Vanguard — game server</h1><p>Dashboard</p></header>";
    if (!problem.empty()) out += "<p class=\"problems\" id=\"problems\">" + Escape(problem) + "</p>";
    out += "<main><section><h2>Log in</h2><form id=\"login\" method=\"post\" action=\"/dashboard/login\">"
           "<p><input type=\"password\" name=\"token\" placeholder=\"admin token\" autofocus></p>"
           "<button>Log in</button></form></section></main></body></html>";
    return out;
}

}  // namespace Server
