#pragma once

namespace httplib {
class Server;
}

namespace Server {

class Database;

// What the game's remote-configuration service and table downloaders fetch: GET /remote/values
// (every remote value as a JSON object of texts, as the remote service hands them) and
// GET /tables/level.csv, /tables/wave.csv (the current table as CSV, its version in the header
// X-Table-Version).
class ConfigApi {
public:
    static void Install(httplib::Server& http, Database& db);
};

}  // namespace Server
