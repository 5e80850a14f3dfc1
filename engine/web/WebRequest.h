#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/web/WebResponse.h"

namespace Engine {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

// Handle of an asynchronous HTTP GET. The callback runs on the main thread from the frame loop (the
// input phase, so the frame's Update already sees the answer), never from inside Get, and at most once.
// A cancelled request never calls back; neither does one whose owner has been destroyed. Engine
// shutdown cancels every request. Main thread only.
class WebRequest {
public:
    using Callback = std::function<void(const WebResponse&)>;

    static constexpr std::size_t kMaxBodyBytes = std::size_t(16) << 20;
    static constexpr int kMaxRedirects = 5;
    // Used when the timeout given is not a positive number.
    static constexpr float kDefaultTimeoutSeconds = 30.f;

    // Starts a GET of an http:// or https:// URL; any other URL, or a header name or value that would
    // break the request line, fails on the next frame without touching the network. The timeout
    // covers the whole exchange, redirects included.
    static WebRequest Get(std::string url, WebHeaders headers, float timeoutSeconds, Callback onDone);
    // As above, cancelled when `owner` (a component or game object) is destroyed. An owner that is
    // already gone starts nothing.
    static WebRequest Get(std::string url, WebHeaders headers, float timeoutSeconds, Ref<EngineObject> owner,
                          Callback onDone);

    // Requests not yet delivered or cancelled.
    static int pendingCount();

    WebRequest() = default;

    // Drops the request; its callback will not run. A no-op once it has completed.
    void Cancel();
    // Started and neither delivered nor cancelled yet.
    bool pending() const;

private:
    explicit WebRequest(std::uint64_t id) : _id(id) {}
    std::uint64_t _id = 0;
};

}  // namespace Engine
