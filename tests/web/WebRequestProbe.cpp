// The browser build's web requests (engine/web/browser, the page's fetch) in a real browser: the
// page probe.html runs this in headless Chromium, served by tools/web/serve.py from a folder with
// the files below, and posts what it prints. One line per case, "ok NAME" or "FAIL NAME: why",
// then "done N" with the number of failures.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/web/WebRequest.h"

namespace {

struct Case {
    const char* name;
    std::string url;  // a path is taken from the page's own server
    Engine::WebHeaders headers;
    bool ok;
    int status;
    const char* body;   // expected body when not null
    const char* error;  // expected error
};

std::vector<Case> Cases(const std::string& origin) {
    return {
        {"text answer",
         origin + "/hello.txt",
         {{"X-Probe", "1"}},
         true,
         200,
         "hello from the page server\n",
         ""},
        {"missing file", origin + "/missing.txt", {}, false, 404, nullptr, "HTTP 404"},
        {"body that is not text", origin + "/binary.bin", {}, false, 200, "", "body is not text"},
        {"not an http URL",
         "file:///etc/passwd",
         {},
         false,
         0,
         "",
         "unsupported URL (only http:// and https://)"},
        {"header that would break the request",
         origin + "/hello.txt",
         {{"X Bad", "v"}},
         false,
         0,
         "",
         "invalid header 'X Bad'"},
        {"nobody listening", "http://127.0.0.1:9/", {}, false, 0, "", "network error"},
    };
}

int s_waiting = 0;
int s_failures = 0;
bool s_cancelledCalledBack = false;
int s_framesAfterDone = 0;

void Report(const Case& c, const Engine::WebResponse& r) {
    std::string why;
    if (r.ok != c.ok) why += std::string(" ok=") + (r.ok ? "true" : "false");
    if (r.status != c.status) why += " status=" + std::to_string(r.status);
    if (c.body && r.body != c.body) why += " body='" + r.body.substr(0, 60) + "'";
    if (r.error != c.error) why += " error='" + r.error + "'";
    if (why.empty()) {
        std::printf("ok %s\n", c.name);
    } else {
        ++s_failures;
        std::printf("FAIL %s:%s\n", c.name, why.c_str());
    }
    --s_waiting;
}

void Frame() {
    Engine::Engine::Step(1.f / 60.f);
    // A few frames more after the last answer, so a cancelled request had its chance to call back.
    if (s_waiting > 0 || ++s_framesAfterDone < 30) return;
    emscripten_cancel_main_loop();
    if (s_cancelledCalledBack) {
        ++s_failures;
        std::printf("FAIL cancelled request: its callback ran\n");
    } else {
        std::printf("ok cancelled request\n");
    }
    std::printf("done %d\n", s_failures);
    std::fflush(stdout);
}

}  // namespace

int main() {
    static const std::vector<Case> cases = Cases(emscripten_run_script_string("location.origin"));
    for (const Case& c : cases) {
        ++s_waiting;
        Engine::WebRequest::Get(c.url, c.headers, 5.f, [&c](const Engine::WebResponse& r) { Report(c, r); });
    }
    Engine::WebRequest cancelled = Engine::WebRequest::Get(
        cases.front().url, {}, 5.f, [](const Engine::WebResponse&) { s_cancelledCalledBack = true; });
    cancelled.Cancel();
    emscripten_set_main_loop(&Frame, 0, false);
    return 0;
}
