/*
 * Turns one environment variable and the command line into the fields of ServerOptions. Parse
 * walks the arguments as flags with values and stops at the first one it refuses, leaving the
 * reason in error and the fields set so far as they are. main prints that reason together with
 * Help, or hands the filled options to GameServer.
 */
#include "server/ServerOptions.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace Server {

bool ServerOptions::Parse(int argc, char** argv, std::string& error) {
    // Read before the flags, so --admin-token replaces it.
    if (const char* token = std::getenv(kTokenEnvironment)) adminToken = token;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after a help flag, so a bad argument further on still fails.
            help = true;
            continue;
        }
        // The final else below takes what is left of this list as --redirect, so a flag added here
        // needs its own branch there.
        if (arg != "--host" && arg != "--port" && arg != "--db" && arg != "--admin-token" && arg != "--assets" &&
            arg != "--redirect") {
            error = "unknown argument " + std::string(arg);
            return false;
        }
        if (i + 1 >= argc) {
            error = std::string(arg) + " needs a value";
            return false;
        }
        // Steps onto the value, so the next round starts at the next flag. A value that looks like
        // a flag is taken as it is: "--db --port" stores "--port".
        const std::string_view value = argv[++i];
        if (arg == "--port") {
            // The number must fill the whole text: "80x" stops at the x and is refused, as is an
            // empty value, while "-1" parses and fails the range check.
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
            if (ec != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
                error = "--port takes a number from 0 to 65535, not " + std::string(value);
                return false;
            }
        } else if (value.empty()) {
            error = std::string(arg) + " needs a non-empty value";
            return false;
        } else if (arg == "--host") {
            host = value;
        } else if (arg == "--db") {
            db = value;
        } else if (arg == "--admin-token") {
            adminToken = value;
        } else if (arg == "--assets") {
            assets = value;
        } else {
            redirect = value;
        }
    }
    return true;
}

std::string ServerOptions::Help() {
    return "usage: merge-vanguard-server [--host ADDR] [--port P] [--db FILE] [--admin-token T] [--assets DIR]\n"
           "                             [--redirect URL]\n"
           "The game server: log records, client properties, remote values and the level and wave tables,\n"
           "stored in one SQLite file, and the dashboard at /dashboard on the same port.\n"
           "  --host ADDR         address to listen on (default 127.0.0.1)\n"
           "  --port P            port (default 8080; 0 picks a free one and prints it)\n"
           "  --db FILE           SQLite file, created and migrated on start (default merge-vanguard-server.db)\n"
           "  --admin-token T     the dashboard's token; better given in the environment as MV_ADMIN_TOKEN,\n"
           "                      which other users cannot read from the process list. Without one the\n"
           "                      dashboard refuses everyone.\n"
           "  --assets DIR        the game's assets folder: unit ids for the table check, shipped tables\n"
           "  --redirect URL      answer every session start with a redirect to this base URL\n";
}

}  // namespace Server
