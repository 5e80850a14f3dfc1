#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebResponse.h"

namespace Engine {

// One GET: its curl easy handle, the body as it arrives and the response it turns into. Owned by the
// WebClient; once handed over, its curl side (easy handle, body, response, `attached`) belongs to the
// WebWorker's thread until its id comes back, while the owner and callback stay the main thread's.
class WebTransfer {
public:
    WebTransfer(std::uint64_t id, std::string url, Ref<EngineObject> owner, bool owned, WebRequest::Callback onDone);
    ~WebTransfer();
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    // Checks the URL and headers and keeps what the easy handle needs. On false the response already
    // holds the failure. Main thread, before the hand-over.
    bool Prepare(const WebHeaders& headers, float timeoutSeconds);
    // Sets up the easy handle; on false the response holds the failure. The worker's thread.
    bool Open();
    // Frees the easy handle once the response is complete. The worker's thread.
    void Close();
    // Records a failure that happened before or instead of the transfer.
    void Fail(std::string error);
    // Turns curl's result into the response.
    void Complete(CURLcode result);

    std::uint64_t id() const { return _id; }
    CURL* easy() const { return _easy; }
    // In the multi handle: the worker's thread only.
    bool attached() const { return _attached; }
    void SetAttached(bool attached) { _attached = attached; }
    // Given to the worker: the main thread only.
    bool handedOver() const { return _handedOver; }
    void SetHandedOver() { _handedOver = true; }
    // Drops the owner and callback on the main thread before a cancelled transfer goes to the worker
    // to be freed, so nothing of the caller's dies on that thread.
    void ReleaseCaller();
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
    long _timeoutMs = 0;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    bool _attached = false;
    bool _handedOver = false;
    bool _tooLarge = false;
    WebResponse _response;
    char _errorBuffer[CURL_ERROR_SIZE] = {};
};

}  // namespace Engine
