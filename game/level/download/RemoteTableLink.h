#pragma once

#include <string>

#include "framework/events/EventList.h"

namespace Game {

// What the table downloaders need of the service layer, which the game cannot include: the event of
// a remote-configuration load, the wave table's remote version and the game server's address. The
// layer that sees both binds them at start-up; unbound, the downloaders stay offline.
struct RemoteTableLinks {
    Quorix::Framework::EventList<>* remoteConfigLoaded = nullptr;
    int (*waveConfigVersion)() = nullptr;
    // A path under the game server; empty when no server is configured.
    std::string (*serverUrl)(const std::string& path) = nullptr;
};

class RemoteTableLink {
public:
    using Links = RemoteTableLinks;

    RemoteTableLink() = delete;

    static void Bind(const Links& links) { s_links = links; }
    static Quorix::Framework::EventList<>* remoteConfigLoaded() { return s_links.remoteConfigLoaded; }
    static int waveConfigVersion() { return s_links.waveConfigVersion ? s_links.waveConfigVersion() : 0; }
    static std::string ServerUrl(const std::string& path) { return s_links.serverUrl ? s_links.serverUrl(path) : std::string(); }

private:
    static inline Links s_links;
};

}  // namespace Game
