#include "engine/web/WebTransfer.h"

#include <cerrno>
#include <cmath>

#include "engine/web/RequestChecks.h"
#include "engine/web/Utf8Text.h"

namespace Engine {

WebTransfer::WebTransfer(std::uint64_t id, std::string url, Ref<EngineObject> owner, bool owned,
                         WebRequest::Callback onDone)
    : _id(id), _owner(owner), _owned(owned), _onDone(std::move(onDone)) {
    _response.url = std::move(url);
}

WebTransfer::~WebTransfer() {
    Close();
    curl_slist_free_all(_headers);
}

void WebTransfer::Close() {
    if (_easy) curl_easy_cleanup(_easy);
    _easy = nullptr;
}

bool WebTransfer::Prepare(const WebHeaders& headers, float timeoutSeconds) {
    if (!RequestChecks::IsWebUrl(_response.url)) {
        Fail("unsupported URL (only http:// and https://)");
        return false;
    }
    for (const auto& [name, value] : headers) {
        if (!RequestChecks::IsValidHeader(name, value)) {
            Fail("invalid header '" + name + "'");
            return false;
        }
        // "Name;" is curl's way to send a header with an empty value; "Name:" would drop it.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        curl_slist* grown = curl_slist_append(_headers, line.c_str());
        if (!grown) {
            Fail("out of memory");
            return false;
        }
        _headers = grown;
    }
    if (!(timeoutSeconds > 0.f) || !std::isfinite(timeoutSeconds)) timeoutSeconds = WebRequest::kDefaultTimeoutSeconds;
    _timeoutMs = long(std::ceil(double(timeoutSeconds) * 1000.0));
    return true;
}

bool WebTransfer::Open() {
    _easy = curl_easy_init();
    if (!_easy) {
        Fail("curl could not start a transfer");
        return false;
    }

    curl_easy_setopt(_easy, CURLOPT_URL, _response.url.c_str());
    curl_easy_setopt(_easy, CURLOPT_HTTPGET, 1L);
    // Redirects may not leave http(s) either, so a server cannot point us at file:// or the like.
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, long(WebRequest::kMaxRedirects));
    curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, _timeoutMs);
    // No thread of the game may get a signal from a resolver timeout.
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    // The game talks to its hosts directly; a stray proxy variable in a shell must not reroute it.
    curl_easy_setopt(_easy, CURLOPT_PROXY, "");
    curl_easy_setopt(_easy, CURLOPT_ACCEPT_ENCODING, "");
    // Refuses early when the length is announced; OnData enforces it for every other body.
    curl_easy_setopt(_easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(WebRequest::kMaxBodyBytes));
    curl_easy_setopt(_easy, CURLOPT_USERAGENT, "MergeVanguard/" MV_VERSION);
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &WebTransfer::OnData);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _errorBuffer);
    curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
    return true;
}

std::size_t WebTransfer::OnData(char* data, std::size_t size, std::size_t count, void* self) {
    auto* t = static_cast<WebTransfer*>(self);
    const std::size_t bytes = size * count;
    if (bytes > WebRequest::kMaxBodyBytes - t->_response.body.size()) {
        t->_tooLarge = true;
        return CURL_WRITEFUNC_ERROR;
    }
    t->_response.body.append(data, bytes);
    return bytes;
}

void WebTransfer::ReleaseCaller() {
    _owner.Reset();
    _onDone = nullptr;
}

void WebTransfer::Fail(std::string error) {
    _response.ok = false;
    _response.body.clear();
    _response.error = std::move(error);
}

void WebTransfer::Complete(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    _response.status = int(status);

    if (result != CURLE_OK) return Fail(ErrorText(result));
    if (status < 200 || status > 299) {
        // An error page that is text stays readable for the log; anything else is dropped.
        if (!IsUtf8Text(_response.body)) _response.body.clear();
        _response.error = "HTTP " + std::to_string(status);
        return;
    }
    if (!IsUtf8Text(_response.body)) return Fail("body is not text");
    _response.ok = true;
}

std::string WebTransfer::ErrorText(CURLcode result) const {
    if (_tooLarge || result == CURLE_FILESIZE_EXCEEDED) return "body too large";
    if (result == CURLE_OPERATION_TIMEDOUT) return "timeout";
    if (result == CURLE_COULDNT_CONNECT) {
        long osErrno = 0;
        curl_easy_getinfo(_easy, CURLINFO_OS_ERRNO, &osErrno);
        if (osErrno == ECONNREFUSED) return "connection refused";
    }
    return _errorBuffer[0] ? std::string(_errorBuffer) : std::string(curl_easy_strerror(result));
}

}  // namespace Engine
