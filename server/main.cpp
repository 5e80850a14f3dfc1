// merge-vanguard-server: the self-hostable game server.
#include <csignal>
#include <cstdio>
#include <exception>

#include "engine/resources/Resources.h"
#include "server/GameServer.h"

namespace {

// Signal handlers are plain functions and cannot capture, so they reach the running server through
// this pointer.
Server::GameServer* s_server = nullptr;

}  // namespace

// Returns 2 for a bad command line or assets folder, 1 when the server cannot start or serving
// fails, and 0 after help or a normal stop.
int main(int argc, char** argv) {
    Server::ServerOptions options;
    std::string error;
    if (!options.Parse(argc, argv, error)) {
        std::fprintf(stderr, "merge-vanguard-server: %s\n%s", error.c_str(), Server::ServerOptions::Help().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", Server::ServerOptions::Help().c_str());
        return 0;
    }
    // Set before GameServer is built, since its constructor seeds the tables shipped in the
    // assets.
    if (!options.assets.empty() && !Engine::Resources::SetAssetsRoot(options.assets)) return 2;
    try {
        Server::GameServer server(options);
        if (server.Bind() < 0) {
            std::fprintf(stderr, "merge-vanguard-server: cannot listen on %s:%d\n", options.host.c_str(), options.port);
            return 1;
        }
        // Only a warning: the server still runs, and everything but table uploads is served.
        if (server.tableCheck().unitCount() == 0)
            std::fprintf(stderr, "merge-vanguard-server: no unit ladders under %s: every table upload will be refused "
                                 "(give the game's assets with --assets)\n",
                         Engine::Resources::assetsRoot().string().c_str());
        s_server = &server;
        std::signal(SIGINT, [](int) { if (s_server) s_server->Stop(); });
        std::signal(SIGTERM, [](int) { if (s_server) s_server->Stop(); });
        // The port on its own line, first, so a script that asked for port 0 can read it.
        std::printf("listening on http://%s:%d\n", options.host.c_str(), server.port());
        std::printf("dashboard: http://%s:%d/dashboard%s\n", options.host.c_str(), server.port(),
                    options.adminToken.empty() ? " (disabled: no admin token given)" : "");
        // Listen blocks, and output to a pipe is buffered, so without the flush a waiting script
        // would not see the port.
        std::fflush(stdout);
        const bool served = server.Listen();
        // Cleared before server is destroyed at the end of the block, so a late signal finds null.
        s_server = nullptr;
        return served ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "merge-vanguard-server: %s\n", e.what());
        return 1;
    }
}
