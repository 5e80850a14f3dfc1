#pragma once

#include <string>

namespace Server {

// The command line of merge-vanguard-server.
struct ServerOptions {
    static constexpr const char* kTokenEnvironment = "MV_ADMIN_TOKEN";

    bool help = false;
    std::string host = "127.0.0.1";
    int port = 8080;  // 0: any free port
    std::string db = "merge-vanguard-server.db";
    // Empty: the dashboard refuses everyone. From --admin-token or MV_ADMIN_TOKEN; never logged.
    std::string adminToken;
    std::string assets;    // the game's assets folder (unit ladders, shipped tables); empty: found as the game finds it
    std::string redirect;  // when set, every session start is sent on to this base URL

    // False with a reason for an unknown flag, a missing value or a value that does not parse.
    bool Parse(int argc, char** argv, std::string& error);
    static std::string Help();
};

}  // namespace Server
