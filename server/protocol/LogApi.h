#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace Server {

class Database;
class RecordWriter;

// The log client's protocol: session start (with redirect), log records, property set and get, all
// GETs whose query carries typed values, each answered with the JSON the client reads
// ({"status": 0, "message": …} and the call's own members). A malformed request gets 400 with a
// status of 2 and a reason; the server keeps serving.
class LogApi {
public:
    static constexpr std::size_t kMaxPairs = 64;
    static constexpr std::size_t kMaxNameLength = 64;

    // `redirect`: when not empty, session starts are answered with status 1 and this base URL.
    static void Install(httplib::Server& http, Database& db, RecordWriter& records, std::string redirect);

    // An app token, client id or event name: 1 to kMaxNameLength letters, digits, "_", "-" or ".".
    static bool IsName(const std::string& text);
};

}  // namespace Server
