#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "server/storage/Database.h"

namespace Server {

// What one dashboard page shows.
struct DashboardData {
    std::vector<DayRow> days;
    std::vector<FunnelRow> funnel;
    std::vector<AdRow> ads;
    std::map<std::string, std::string> remote;
    int levelVersion = 0, waveVersion = 0;
    std::int64_t records = 0;
    std::string notice;    // one line on top: what the last form did
    std::string problems;  // a refused edit or table: its reasons, one a line
};

// The dashboard's HTML, server-rendered and script-free: players and sessions per day, the level
// funnel, ad shows per placement, the remote values form and the table upload form; and the login
// page. Every text from the database or a request is escaped.
class DashboardPage {
public:
    DashboardPage() = delete;

    static std::string Render(const DashboardData& data);
    static std::string Login(std::string_view problem);
    static std::string Escape(std::string_view text);
};

}  // namespace Server
