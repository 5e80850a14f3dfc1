/*
 * Exercises the web request API against an HTTP server on the loopback interface. The server
 * answers on its own threads, while completions are delivered to the test as it steps frames, so
 * waiting means alternating short real sleeps with frames. A gate can hold an answer back so that
 * a test acts while the request is in flight, and atomic counters tell the test how far the server
 * has come. Besides plain success, the tests cover failures, rejected input, cancellation by hand
 * or through a destroyed owner, engine shutdown, and requests made from inside callbacks.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "WebTestServer.h"
#include "engine/core/Log.h"
#include "engine/web/WebRequest.h"

using namespace std::chrono_literals;
using Engine::GameObject;
using Engine::WebHeaders;
using Engine::WebRequest;
using Engine::WebResponse;

namespace {

// Holds a request at the server until the test opens it, so the request is surely in flight.
class Gate {
public:
    // The gate never closes again, so a handler that arrives after this passes straight through.
    // Waiters are woken after the lock is released, so they can take it at once.
    void Open() {
        {
            std::lock_guard lock(_mutex);
            _open = true;
        }
        _cv.notify_all();
    }
    void Wait() {
        std::unique_lock lock(_mutex);
        // The predicate covers both a gate opened before the wait began and spurious wake-ups. The
        // five-second limit keeps a handler from blocking the server's threads forever when no one
        // opens the gate.
        _cv.wait_for(lock, 5s, [&] { return _open; });
    }

private:
    std::mutex _mutex;
    std::condition_variable _cv;
    bool _open = false;
};

// A bound socket that never listens: connecting to its port is refused, and nothing else can take it.
class RefusingPort {
public:
    // The address leaves the port at zero, so the system picks a free one, and `getsockname` then
    // reads which it was. The result is in network byte order and is converted before it is
    // stored.
    RefusingPort() : _fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
            ::getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            throw std::runtime_error("cannot bind a loopback socket");
        _port = ntohs(addr.sin_port);
    }
    ~RefusingPort() { ::close(_fd); }
    // Copying is off because two objects would close the same descriptor.
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int port() const { return _port; }

private:
    int _fd;
    int _port = 0;
};

// Has no behaviour; the tests need only its lifetime, to tie requests to a component.
class Owner : public Engine::Component {};

// Reports what the server received as one line per header or parameter. The closing newline lets a
// test match a whole value: a search for "param i=1\n" does not hit "param i=12\n".
std::string Echo(const httplib::Request& req) {
    std::string body;
    for (const auto& [name, value] : req.headers) body += name + ": " + value + "\n";
    for (const auto& [name, value] : req.params) body += "param " + name + "=" + value + "\n";
    return body;
}

// Serves `n` bytes, announced up front or streamed in chunks of unknown total length.
void ServeBig(const httplib::Request& req, httplib::Response& res) {
    const std::size_t n = std::stoull(req.get_param_value("n"));
    // Not a text type, so the server does not spend seconds compressing it.
    const char* type = "application/octet-stream";
    // Without the flag the whole body exists before sending, so its length can be announced. The
    // chunked branch leaves the client to find out the size as data arrives.
    if (!req.has_param("chunked")) return res.set_content(std::string(n, 'a'), type);
    res.set_chunked_content_provider(type, [n](std::size_t offset, httplib::DataSink& sink) {
        // Shared by all calls and requests, so a large body does not need a fresh buffer for each
        // chunk.
        static const std::string piece(64 * 1024, 'a');
        // The last piece is cut to what remains: for 100000 bytes the calls write 65536 and then
        // 34464.
        const std::size_t size = std::min(piece.size(), n - offset);
        // A failed write means the client has gone, for example after giving up on an oversized
        // body; returning false ends the stream.
        if (!sink.write(piece.data(), size)) return false;
        // A chunked answer has no length to count down, so its end must be signalled explicitly.
        if (offset + size == n) sink.done();
        return true;
    });
}

class WebRequestTest : public EngineTest {
protected:
    Engine::LogCapture log;
    Gate gate;
    std::atomic<int> served{0};     // answers fully written: the logger runs after the write
    std::atomic<int> gateEntered{0};  // gated handlers reached: the request is surely in flight
    std::atomic<int> gateDone{0};   // gated handlers that have finished
    WebTestServer http;             // last: its threads use the members above until it stops

    // Routes and the logger are registered before the server starts, so its threads do not see
    // them change.
    void SetUp() override {
        auto& s = http.server();
        s.Get("/echo", [](const auto& req, auto& res) { res.set_content(Echo(req), "text/plain"); });
        s.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            // The pattern admits digits only, so the conversion gets a number; the body repeats it
            // to let tests recognise the error page.
            res.status = std::stoi(req.matches[1]);
            res.set_content("status " + std::string(req.matches[1]), "text/plain");
        });
        s.Get("/slow", [](const auto&, auto& res) {
            // Well beyond the 0.1 second limit of the timeout case, yet short enough not to slow
            // the suite.
            std::this_thread::sleep_for(300ms);
            res.set_content("late", "text/plain");
        });
        s.Get("/redirect", [](const auto&, auto& res) { res.set_redirect("/echo?via=redirect"); });
        s.Get("/loop", [](const auto&, auto& res) { res.set_redirect("/loop"); });
        s.Get("/binary", [](const auto&, auto& res) {
            // The length is passed explicitly because the data contains zero bytes, at which a
            // plain C string would end; the 1 removes the literal's terminator. The answer claims
            // to be text, so a refusal has to come from the bytes and not from the declared type.
            static const char png[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR";
            res.set_content(std::string(png, sizeof png - 1), "text/plain");
        });
        s.Get("/cjk", [](const auto&, auto& res) { res.set_content("失败 VICTORY", "text/plain"); });
        s.Get("/big", ServeBig);
        s.Get("/gate", [this](const auto&, auto& res) {
            // Counted before the wait, so a test that sees 1 knows the request reached the server
            // and has not been answered.
            ++gateEntered;
            gate.Wait();
            res.set_content("opened", "text/plain");
            ++gateDone;
        });
        s.Get("/timed", [](const auto&, auto& res) {
            // Long enough that the test is normally already stepping frames when the answer is
            // written.
            std::this_thread::sleep_for(20ms);
            res.set_content("timed", "text/plain");
        });
        s.set_logger([this](const auto&, const auto&) { ++served; });
        http.Start();
    }

    void TearDown() override {
        // Done first, so a handler still held after a failed assertion is released before the
        // engine and server are taken down.
        gate.Open();
        EngineTest::TearDown();
    }

    // Steps frames, each after a short real sleep so the server's threads run, until `done` holds.
    static bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
        // The limit is real time on a monotonic clock, so slow frames or clock changes do not
        // distort it. The condition is tested before each frame, so one that already holds steps
        // none.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(1ms);
            Frame();
        }
        return true;
    }

    // Used before checking that something did not happen: it gives a late callback or a stray
    // request the chance to show itself.
    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            std::this_thread::sleep_for(1ms);
            Frame();
        }
    }

    // Turns the callback into a plain return value by stepping frames until it has run. An
    // expectation is used because a fatal assertion cannot return from a function with a result;
    // without a completion the caller gets a default response.
    static WebResponse Fetch(std::string url, WebHeaders headers = {}, float timeoutSeconds = 5.f) {
        std::optional<WebResponse> got;
        WebRequest::Get(std::move(url), std::move(headers), timeoutSeconds, [&](const WebResponse& r) { got = r; });
        EXPECT_TRUE(RunUntil([&] { return got.has_value(); })) << "no completion";
        return got.value_or(WebResponse{});
    }
};

TEST_F(WebRequestTest, SendsHeadersAndReturnsTheBody) {
    const std::string url = http.Url("/echo?id=7");
    WebResponse r = Fetch(url, {{"X-Game-Token", "abc 123"}, {"X-Client", "merge-vanguard"}});
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.error, "");
    // The address comes back exactly as it was given, query included.
    EXPECT_EQ(r.url, url);
    EXPECT_NE(r.body.find("X-Game-Token: abc 123\n"), std::string::npos) << r.body;
    EXPECT_NE(r.body.find("X-Client: merge-vanguard\n"), std::string::npos) << r.body;
    // The test did not set this header, so the client must add it by itself.
    EXPECT_NE(r.body.find("User-Agent: MergeVanguard/"), std::string::npos) << r.body;
    EXPECT_NE(r.body.find("param id=7\n"), std::string::npos) << r.body;
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST_F(WebRequestTest, FollowsRedirectsAndReportsTheRequestedUrl) {
    const std::string url = http.Url("/redirect");
    WebResponse r = Fetch(url);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    // The response keeps the address that was asked for, although the body below shows that the
    // redirect target answered.
    EXPECT_EQ(r.url, url);
    EXPECT_NE(r.body.find("param via=redirect"), std::string::npos) << r.body;
}

TEST_F(WebRequestTest, KeepsUtf8TextAndABodyAtTheSizeBound) {
    EXPECT_EQ(Fetch(http.Url("/cjk")).body, "失败 VICTORY");

    // The bound is inclusive: exactly this many bytes pass, and the failure cases below show that
    // one more does not.
    WebResponse big = Fetch(http.Url("/big?n=" + std::to_string(WebRequest::kMaxBodyBytes)));
    EXPECT_TRUE(big.ok) << big.error;
    EXPECT_EQ(big.body.size(), WebRequest::kMaxBodyBytes);
}

TEST_F(WebRequestTest, SchemeIsMatchedWithoutRegardToCase) {
    std::string url = http.Url("/echo");
    // Replaces the four letters of the scheme and leaves the rest of the address alone.
    url.replace(0, 4, "HTTP");
    EXPECT_TRUE(Fetch(url).ok);
}

enum class Target { Server, RefusingPort };

// One expected failure. The status is 0 where no HTTP answer was obtained, as with a timeout or a
// refused connection; otherwise it is the code the server sent, even when the body was then
// rejected.
struct FailureCase {
    const char* name;
    Target target;
    std::string path;
    float timeoutSeconds;
    int status;
    const char* error;  // a fragment for curl's own messages, otherwise the whole text
};

class WebRequestFailureTest : public WebRequestTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WebRequestFailureTest, ReportsWhyAndLogsIt) {
    const FailureCase& c = GetParam();
    // Created for every case to keep the test simple, though only the refused one connects to it.
    // It must live until the fetch is over, as its descriptor reserves the port.
    RefusingPort refusing;
    const std::string url = c.target == Target::Server
                                ? http.Url(c.path)
                                : "http://127.0.0.1:" + std::to_string(refusing.port()) + c.path;
    WebResponse r = Fetch(url, {}, c.timeoutSeconds);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, c.status);
    // A substring match, since wording from the transfer library can vary around the part that
    // matters.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    EXPECT_EQ(r.url, url);
    EXPECT_TRUE(log.Contains("GET " + url + " failed: " + r.error));
    // Below 400 no body is handed over, not even what arrived before an oversized or unreadable
    // answer was refused. Pages for 4xx and 5xx codes are exempt because their text may explain
    // the error.
    if (c.status < 400) {
        EXPECT_EQ(r.body, "");
    }
}

// One byte past the accepted maximum, so together with the test at the bound it fixes the exact
// limit.
const std::string kOverBound = std::to_string(WebRequest::kMaxBodyBytes + 1);

// The two oversized cases differ in when the client can know: one answer announces its length, the
// other reveals it only by passing the limit. The redirect loop reports 302, the last status
// received before giving up.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebRequestFailureTest,
    ::testing::Values(FailureCase{"NotFound", Target::Server, "/status/404", 5.f, 404, "HTTP 404"},
                      FailureCase{"ServerError", Target::Server, "/status/503", 5.f, 503, "HTTP 503"},
                      FailureCase{"Timeout", Target::Server, "/slow", 0.1f, 0, "timeout"},
                      FailureCase{"Refused", Target::RefusingPort, "/echo", 5.f, 0, "connection refused"},
                      FailureCase{"RedirectLoop", Target::Server, "/loop", 5.f, 302, "redirects"},
                      FailureCase{"NotText", Target::Server, "/binary", 5.f, 200, "body is not text"},
                      FailureCase{"TooLargeAnnounced", Target::Server, "/big?n=" + kOverBound, 5.f, 200,
                                  "body too large"},
                      FailureCase{"TooLargeStreamed", Target::Server, "/big?chunked=1&n=" + kOverBound, 5.f, 200,
                                  "body too large"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebRequestTest, ErrorPageTextStaysReadable) {
    WebResponse r = Fetch(http.Url("/status/404"));
    EXPECT_EQ(r.body, "status 404");
}

// A request that must be refused before any connection is made. The port is a placeholder because
// the cases are built before a test's server exists.
struct RejectedCase {
    const char* name;
    std::string url;  // "{port}" stands for the test server's port
    WebHeaders headers;
    const char* error;
};

class WebRequestRejectedTest : public WebRequestTest, public ::testing::WithParamInterface<RejectedCase> {};

TEST_P(WebRequestRejectedTest, FailsOnTheNextFrameWithoutTheNetwork) {
    const RejectedCase& c = GetParam();
    std::string url = c.url;
    // The 6 is the length of the placeholder; addresses without it stay as they are.
    if (auto at = url.find("{port}"); at != std::string::npos) url.replace(at, 6, std::to_string(http.port()));

    std::optional<WebResponse> got;
    WebRequest::Get(url, c.headers, 5.f, [&](const WebResponse& r) { got = r; });
    // Even an immediate refusal waits for a frame, so callers can finish storing the handle before
    // their callback runs.
    EXPECT_FALSE(got) << "called back from inside Get";
    Frame();
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok);
    EXPECT_EQ(got->status, 0);
    EXPECT_EQ(got->error, c.error);
    EXPECT_EQ(got->url, url);
    RunFrames(5);
    // Several frames later the server still has answered nothing, which shows that the refusal was
    // made locally.
    EXPECT_EQ(served, 0);
}

// Addresses fail unless they begin with one of the two schemes, so even a leading space is enough.
// A line break in a header value would end that header and begin another, and a space, a colon or
// nothing at all does not make a valid name.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebRequestRejectedTest,
    ::testing::Values(
        RejectedCase{"Ftp", "ftp://127.0.0.1:{port}/echo", {}, "unsupported URL (only http:// and https://)"},
        RejectedCase{"File", "file:///etc/hosts", {}, "unsupported URL (only http:// and https://)"},
        RejectedCase{"NoScheme", "127.0.0.1:{port}/echo", {}, "unsupported URL (only http:// and https://)"},
        RejectedCase{"Empty", "", {}, "unsupported URL (only http:// and https://)"},
        RejectedCase{"LeadingSpace", " http://127.0.0.1:{port}/echo", {}, "unsupported URL (only http:// and https://)"},
        RejectedCase{"HeaderLineBreak", "http://127.0.0.1:{port}/echo", {{"X-A", "1\r\nX-Injected: 2"}},
                     "invalid header 'X-A'"},
        RejectedCase{"HeaderNameSpace", "http://127.0.0.1:{port}/echo", {{"X A", "1"}}, "invalid header 'X A'"},
        RejectedCase{"HeaderNameColon", "http://127.0.0.1:{port}/echo", {{"X:A", "1"}}, "invalid header 'X:A'"},
        RejectedCase{"HeaderNameEmpty", "http://127.0.0.1:{port}/echo", {{"", "1"}}, "invalid header ''"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebRequestTest, ManyRequestsInFlightEachGetTheirOwnAnswer) {
    constexpr int kCount = 24;
    // Sized in advance so each callback writes to its own slot, whatever order the answers come
    // in; the index is captured by value because the loop variable changes.
    std::vector<std::optional<WebResponse>> got(kCount);
    for (int i = 0; i < kCount; ++i)
        WebRequest::Get(http.Url("/echo?i=" + std::to_string(i)), {}, 5.f,
                        [&got, i](const WebResponse& r) { got[i] = r; });
    // Completions are delivered by frames and none has run yet, so all 24 must still be counted.
    EXPECT_EQ(WebRequest::pendingCount(), kCount);
    ASSERT_TRUE(RunUntil([&] { return WebRequest::pendingCount() == 0; }));
    for (int i = 0; i < kCount; ++i) {
        ASSERT_TRUE(got[i]) << i;
        EXPECT_TRUE(got[i]->ok) << got[i]->error;
        // The newline matters: without it, the search for 1 would also accept the answers for 10
        // to 19.
        EXPECT_NE(got[i]->body.find("param i=" + std::to_string(i) + "\n"), std::string::npos) << i;
    }
}

// The server's logger runs once the answer is written; the first frame that starts after that (with a
// millisecond's slack for the loopback) must deliver it.
TEST_F(WebRequestTest, CompletionReachesTheMainThreadWithinAFewMillisecondsOfTheAnswer) {
    int best = std::numeric_limits<int>::max();
    for (int round = 0; round < 5; ++round) {
        // The counter runs on through the rounds, so each one compares against its own starting
        // value.
        const int servedBefore = served;
        bool delivered = false;
        WebRequest::Get(http.Url("/timed"), {}, 5.f, [&](const WebResponse& r) {
            EXPECT_TRUE(r.ok) << r.error;
            delivered = true;
        });
        int framesAfterAnswer = 0;
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!delivered && std::chrono::steady_clock::now() < end) {
            // Sampled before the sleep and the frame, so an answer written during either is not
            // held against that frame. Only frames that began with the answer already out are
            // counted.
            const bool answered = served > servedBefore;
            std::this_thread::sleep_for(1ms);
            Frame();
            if (answered) ++framesAfterAnswer;
        }
        ASSERT_TRUE(delivered);
        best = std::min(best, framesAfterAnswer);
    }
    // These frames are 1 ms apart, so a few of them are still well inside one real 16 ms frame. A
    // worker that waits before handing answers over is late in every round; a loaded machine that
    // does not schedule it at once is late in some, so the best round is the one judged.
    EXPECT_LE(best, 8);
}

// Cancels while the server is holding the answer, then lets the answer go, so a result really
// arrives for a request nobody wants any more.
TEST_F(WebRequestTest, CancelledRequestNeverCallsBack) {
    bool called = false;
    WebRequest request = WebRequest::Get(http.Url("/gate"), {}, 5.f, [&](const WebResponse&) { called = true; });
    ASSERT_TRUE(RunUntil([&] { return gateEntered == 1; }));
    EXPECT_TRUE(request.pending());
    request.Cancel();
    EXPECT_FALSE(request.pending());
    EXPECT_EQ(WebRequest::pendingCount(), 0);
    request.Cancel();  // twice is harmless

    gate.Open();
    // Waits for the handler to finish, as the silence checked below means little before the answer
    // was produced.
    ASSERT_TRUE(RunUntil([&] { return gateDone == 1; }));
    RunFrames(10);
    EXPECT_FALSE(called);
}

// The ways an owner can go: its component or whole object at the end of a frame, or the object at
// once.
enum class Kill { ComponentLater, ObjectLater, ObjectNow };

class WebRequestOwnerTest : public WebRequestTest, public ::testing::WithParamInterface<Kill> {};

TEST_P(WebRequestOwnerTest, DestroyedOwnerCancelsTheRequest) {
    auto* object = GameObject::Create("Requester");
    auto* owner = object->AddComponent<Owner>();
    const Kill kill = GetParam();
    // The owner passed to the request is the thing that gets destroyed: the component in the first
    // case, the object in the others. Both branches are converted explicitly because the two
    // pointer types differ.
    Engine::Ref<Engine::EngineObject> ref =
        kill == Kill::ComponentLater ? Engine::Ref<Engine::EngineObject>(owner) : Engine::Ref<Engine::EngineObject>(object);
    bool called = false;
    WebRequest request =
        WebRequest::Get(http.Url("/gate"), {}, 5.f, ref, [&](const WebResponse&) { called = true; });
    ASSERT_TRUE(RunUntil([&] { return gateEntered == 1; }));
    ASSERT_TRUE(request.pending());

    if (kill == Kill::ComponentLater) GameObject::Destroy(owner);
    if (kill == Kill::ObjectLater) GameObject::Destroy(object);
    if (kill == Kill::ObjectNow) GameObject::DestroyImmediate(object);
    Frame();  // deferred destroys run at its end
    Frame();  // the poll sees the owner gone
    EXPECT_FALSE(request.pending());
    // The request must leave the pending count as well, not just report itself as finished through
    // its handle.
    EXPECT_EQ(WebRequest::pendingCount(), 0);

    gate.Open();
    ASSERT_TRUE(RunUntil([&] { return gateDone == 1; }));
    RunFrames(10);
    EXPECT_FALSE(called);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WebRequestOwnerTest,
                         ::testing::Values(Kill::ComponentLater, Kill::ObjectLater, Kill::ObjectNow),
                         [](const auto& info) {
                             // These become part of the test names, which may hold only letters,
                             // digits and underscores.
                             switch (info.param) {
                                 case Kill::ComponentLater: return "ComponentDestroyed";
                                 case Kill::ObjectLater: return "ObjectDestroyed";
                                 case Kill::ObjectNow: return "ObjectDestroyedImmediately";
                             }
                             return "";
                         });

TEST_F(WebRequestTest, LiveOwnerGetsItsAnswerAndDeadOwnerStartsNothing) {
    auto* owner = GameObject::Create("Requester")->AddComponent<Owner>();
    std::optional<WebResponse> got;
    WebRequest::Get(http.Url("/echo"), {}, 5.f, owner, [&](const WebResponse& r) { got = r; });
    ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(got->ok);

    // Taken while the component is alive, so that after the destruction it is a reference to
    // something gone and not one that was empty from the start.
    Engine::Ref<Owner> dead(owner);
    GameObject::DestroyImmediate(owner->gameObject());
    bool called = false;
    WebRequest request = WebRequest::Get(http.Url("/echo"), {}, 5.f, dead, [&](const WebResponse&) { called = true; });
    // With its owner already dead the request is over as soon as it is made, with no frame needed
    // to notice.
    EXPECT_FALSE(request.pending());
    EXPECT_EQ(WebRequest::pendingCount(), 0);
    RunFrames(10);
    EXPECT_FALSE(called);
    // The one answer belongs to the live owner's request; the second never reached the server.
    EXPECT_EQ(served, 1);
}

TEST_F(WebRequestTest, ShutdownCancelsEverythingAndCurlComesBackAfterIt) {
    bool called = false;
    WebRequest::Get(http.Url("/gate"), {}, 5.f, [&](const WebResponse&) { called = true; });
    ASSERT_TRUE(RunUntil([&] { return gateEntered == 1; }));
    // Finished but not yet delivered: shutdown drops it too.
    WebRequest::Get("ftp://127.0.0.1/", {}, 5.f, [&](const WebResponse&) { called = true; });
    // Two kinds of request are outstanding here: one held at the gate and one already refused but
    // still waiting for a frame to report it.
    Engine::Engine::Shutdown();
    EXPECT_EQ(WebRequest::pendingCount(), 0);

    gate.Open();
    ASSERT_TRUE(RunUntil([&] { return gateDone == 1; }));
    RunFrames(10);
    EXPECT_FALSE(called);
    // A full fetch after the shutdown shows that the networking side starts up again on demand.
    EXPECT_TRUE(Fetch(http.Url("/echo")).ok);
}

TEST_F(WebRequestTest, CallbacksMayStartAndCancelRequests) {
    // Both rejected requests finish in the same frame; the first cancels the second mid-delivery.
    bool secondCalled = false;
    WebRequest second;
    // Captures the handle by reference while it is still empty. It is assigned on the next line,
    // before any frame runs, so the callback cancels the real second request.
    WebRequest::Get("ftp://127.0.0.1/a", {}, 5.f, [&](const WebResponse&) { second.Cancel(); });
    second = WebRequest::Get("ftp://127.0.0.1/b", {}, 5.f, [&](const WebResponse&) { secondCalled = true; });
    Frame();
    RunFrames(3);
    // The second was already finished when it was cancelled, so delivery must check each request
    // just before calling back and not work from a list fixed earlier.
    EXPECT_FALSE(secondCalled);

    std::optional<WebResponse> chained;
    // Starting a request during delivery must not disturb that delivery; the inner one is simply
    // picked up by later frames. The result lives in the test's scope because the outer callback
    // has returned by then.
    WebRequest::Get(http.Url("/echo?step=1"), {}, 5.f, [&](const WebResponse&) {
        WebRequest::Get(http.Url("/echo?step=2"), {}, 5.f, [&](const WebResponse& r) { chained = r; });
    });
    ASSERT_TRUE(RunUntil([&] { return chained.has_value(); }));
    EXPECT_NE(chained->body.find("param step=2"), std::string::npos);
}

}  // namespace
