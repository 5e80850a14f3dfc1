#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace Server {

class AdminAuth;
class Database;
class TableCheck;

// The dashboard's routes under /dashboard: the page, the login, the remote value form and the table
// upload. Everything but the login needs AdminAuth; a refused edit is answered with its reasons
// (422) and changes nothing.
class Dashboard {
public:
    static constexpr std::size_t kMaxRemoteValueBytes = 64 * 1024;

    static void Install(httplib::Server& http, Database& db, const AdminAuth& auth, const TableCheck& tables);

    // Empty when `value` may be stored under `key`, else the reason: keys the game reads as numbers
    // take whole numbers, its JSON-valued keys take a JSON object.
    static std::string RemoteValueProblem(const std::string& key, const std::string& value);
};

}  // namespace Server
