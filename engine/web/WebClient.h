#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/web/WebRequest.h"

namespace Engine {

// Owns the curl multi handle and every transfer in flight. A frame system drives curl with zero wait
// and hands finished transfers to their callbacks on the main thread; nothing here blocks or spawns a
// thread. Curl is set up on the first request and cleaned up again at engine shutdown.
class WebClient {
public:
    // Frame-system order within the input phase: after the device input systems.
    static constexpr int kSystemOrder = 100;
    static constexpr int kConnectionsPerHost = 6;

    static std::uint64_t Start(std::string url, const WebHeaders& headers, float timeoutSeconds,
                               Ref<EngineObject> owner, bool owned, WebRequest::Callback onDone);
    static void Cancel(std::uint64_t id);
    static bool IsPending(std::uint64_t id);
    static int pendingCount();

    // One frame's worth of work: drops transfers whose owner died, lets curl move every transfer as far
    // as it can without waiting, then delivers what finished.
    static void Poll();
    // Cancels everything and cleans curl up.
    static void Shutdown();
};

}  // namespace Engine
