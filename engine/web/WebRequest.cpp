/*
 * Forwards to WebClient and keeps just an id, where 0 means no request.
 */
#include "engine/web/WebRequest.h"

#include "engine/web/WebClient.h"

namespace Engine {

WebRequest WebRequest::Get(std::string url, WebHeaders headers, float timeoutSeconds, Callback onDone) {
    return WebRequest(WebClient::Start(std::move(url), headers, timeoutSeconds, nullptr, false, std::move(onDone)));
}

WebRequest WebRequest::Get(std::string url, WebHeaders headers, float timeoutSeconds, Ref<EngineObject> owner,
                           Callback onDone) {
    // Returns an empty handle, so pending() is false and onDone is dropped without being called.
    if (!owner) return WebRequest();
    return WebRequest(WebClient::Start(std::move(url), headers, timeoutSeconds, owner, true, std::move(onDone)));
}

int WebRequest::pendingCount() { return WebClient::pendingCount(); }

void WebRequest::Cancel() {
    WebClient::Cancel(_id);
    // Clears this handle only; a copy keeps the id and still asks WebClient when queried.
    _id = 0;
}

bool WebRequest::pending() const { return _id != 0 && WebClient::IsPending(_id); }

}  // namespace Engine
