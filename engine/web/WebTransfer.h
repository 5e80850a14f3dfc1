#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebResponse.h"

namespace Engine {

// One GET: its curl easy handle, the body as it arrives and the response it turns into. Owned by the
// WebClient, which adds it to and removes it from the multi handle.
class WebTransfer {
public:
    WebTransfer(std::uint64_t id, std::string url, Ref<EngineObject> owner, bool owned, WebRequest::Callback onDone);
    ~WebTransfer();
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    // Checks the URL and headers and sets up the easy handle. On false the response already holds the
    // failure and no curl handle exists.
    bool Prepare(const WebHeaders& headers, float timeoutSeconds);
    // Records a failure that happened before or instead of the transfer.
    void Fail(std::string error);
    // Turns curl's result into the response.
    void Complete(CURLcode result);

    std::uint64_t id() const { return _id; }
    CURL* easy() const { return _easy; }
    bool attached() const { return _attached; }
    void SetAttached(bool attached) { _attached = attached; }
    bool ownerGone() const { return _owned && _owner.expired(); }
    const WebResponse& response() const { return _response; }
    const WebRequest::Callback& callback() const { return _onDone; }

private:
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* self);
    std::string ErrorText(CURLcode result) const;

    std::uint64_t _id;
    Ref<EngineObject> _owner;
    bool _owned;
    WebRequest::Callback _onDone;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    bool _attached = false;
    bool _tooLarge = false;
    WebResponse _response;
    char _errorBuffer[CURL_ERROR_SIZE] = {};
};

}  // namespace Engine
