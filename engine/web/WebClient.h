#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/web/WebRequest.h"

namespace Engine {

// Owns every transfer in flight. The WebWorker's thread drives curl; a frame system collects what
// finished and hands it to its callback on the main thread, so a request costs the frame loop only its
// set-up and a short hand-over, and a frame with nothing in flight touches nothing. Curl and the
// worker start with the first request and stop again at engine shutdown.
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

    // One frame's worth of work: drops transfers whose owner died, then delivers what finished.
    static void Poll();
    // Cancels everything and cleans curl up.
    static void Shutdown();
};

}  // namespace Engine
