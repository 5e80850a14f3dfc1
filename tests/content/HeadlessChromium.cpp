/*
 * Starts a headless browser as a child process and drives one page of it over two pipes. The
 * constructor spawns the child and attaches to its first page; from then on Navigate, Evaluate and
 * Screenshot each send one request through Call, which blocks until Read delivers the matching
 * answer. Bytes read past one message stay in `_buffer` for the next Read. Failures of the pipe or
 * the protocol surface as std::runtime_error.
 */
#include "HeadlessChromium.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// Each character adds six bits, and a byte is taken off the top once eight are waiting. For "TW",
// 19 and 22 make 1238 in 12 bits; 1238 >> 4 is 77, 'M', and four bits stay. Padding and line
// breaks are not in the alphabet and are skipped.
std::string Base64Decode(const std::string& text) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        const auto at = kAlphabet.find(c);
        if (at == std::string_view::npos) continue;
        bits = bits << 6 | unsigned(at);
        if ((count += 6) >= 8) out.push_back(char(bits >> (count -= 8) & 0xff));
    }
    return out;
}

}  // namespace

bool HeadlessChromium::Available() { return ::access(kBinary, X_OK) == 0; }

HeadlessChromium::HeadlessChromium(const std::filesystem::path& profileDir) {
    int toBrowser[2], fromBrowser[2];
    if (::pipe(toBrowser) != 0 || ::pipe(fromBrowser) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toBrowser[0], 3);
    posix_spawn_file_actions_adddup2(&actions, fromBrowser[1], 4);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string profile = "--user-data-dir=" + profileDir.string();
    std::vector<std::string> args = {kBinary, "--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                                     "--no-first-run", "--remote-debugging-pipe", "--window-size=1280,1400", profile,
                                     "about:blank"};
    // argv points into the strings of `args`, so `args` must stay unchanged until posix_spawn
    // returns.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawn(&_pid, kBinary, &actions, nullptr, argv.data(), environ);
    // The parent drops its copies of the child's pipe ends next. If it kept the write end, read()
    // could not report end of file after the browser exits.
    posix_spawn_file_actions_destroy(&actions);
    ::close(toBrowser[0]);
    ::close(fromBrowser[1]);
    _toBrowser = toBrowser[1];
    _fromBrowser = fromBrowser[0];
    if (rc != 0) throw std::runtime_error("cannot start chromium");
    // There is no session yet, so these requests go to the browser itself. With "flatten", page
    // messages travel over the same pipe and are told apart by their sessionId.
    const nlohmann::json targets = Call("Target.getTargets", nlohmann::json::object(), false);
    for (const auto& t : targets["targetInfos"])
        if (t["type"] == "page") {
            _session = Call("Target.attachToTarget", {{"targetId", t["targetId"]}, {"flatten", true}}, false)["sessionId"];
            break;
        }
    if (_session.empty()) throw std::runtime_error("chromium opened no page");
    Call("Page.enable", nlohmann::json::object());
}

HeadlessChromium::~HeadlessChromium() {
    if (_toBrowser >= 0) ::close(_toBrowser);
    if (_fromBrowser >= 0) ::close(_fromBrowser);
    if (_pid > 0) {
        ::kill(_pid, SIGTERM);
        int status = 0;
        // Waits up to 50 x 100 ms = 5 s for the child to end. Once it is reaped, the next waitpid
        // returns -1 rather than 0, so SIGKILL is sent only to a child that is still running.
        for (int i = 0; i < 50 && ::waitpid(_pid, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (::waitpid(_pid, &status, WNOHANG) == 0) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, &status, 0);
        }
    }
}

// Returns the next NUL-terminated message, taking a buffered one first even if the deadline has
// passed. A poll that times out or is interrupted loops back to the deadline check. Text that is
// not JSON comes back as a discarded value, which Call skips.
nlohmann::json HeadlessChromium::Read(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        if (const auto end = _buffer.find('\0'); end != std::string::npos) {
            const std::string message = _buffer.substr(0, end);
            _buffer.erase(0, end + 1);
            return nlohmann::json::parse(message, nullptr, false);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) throw std::runtime_error("chromium did not answer in time");
        pollfd fd{_fromBrowser, POLLIN, 0};
        if (::poll(&fd, 1, int(left.count())) <= 0) continue;
        char chunk[65536];
        const ssize_t n = ::read(_fromBrowser, chunk, sizeof chunk);
        if (n <= 0) throw std::runtime_error("chromium closed its pipe");
        _buffer.append(chunk, std::size_t(n));
    }
}

nlohmann::json HeadlessChromium::Call(const std::string& method, nlohmann::json params, bool inPage) {
    const int id = _nextId++;
    nlohmann::json message = {{"id", id}, {"method", method}, {"params", std::move(params)}};
    if (inPage) message["sessionId"] = _session;
    const std::string text = message.dump() + '\0';
    if (::write(_toBrowser, text.data(), text.size()) != ssize_t(text.size())) throw std::runtime_error("write to chromium failed");
    // The 30 seconds cover the whole call, so a stream of events cannot extend the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        nlohmann::json answer = Read(deadline);
        if (!answer.is_object() || answer.value("id", -1) != id) continue;  // an event
        if (answer.contains("error")) throw std::runtime_error(method + ": " + answer["error"].dump());
        return answer["result"];
    }
}

// Returns on the answer to the request and does not wait for the load event; use WaitFor before
// relying on the page's content.
void HeadlessChromium::Navigate(const std::string& url) { Call("Page.navigate", {{"url", url}}); }

nlohmann::json HeadlessChromium::Evaluate(const std::string& expression) {
    const nlohmann::json result =
        Call("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}, {"awaitPromise", true}});
    // A script that throws yields null, just as one without a value does, so WaitFor keeps polling
    // through errors while a page loads.
    if (result.contains("exceptionDetails")) return nullptr;
    return result["result"].value("value", nlohmann::json());
}

bool HeadlessChromium::WaitFor(const std::string& expression, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        // Only the JSON value true counts; a truthy 1 or "yes" does not. An Evaluate begun before
        // the deadline may finish after it.
        if (Evaluate(expression) == true) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

void HeadlessChromium::Screenshot(const std::filesystem::path& png) {
    const nlohmann::json shot = Call("Page.captureScreenshot", {{"format", "png"}, {"captureBeyondViewport", true}});
    std::ofstream(png, std::ios::binary) << Base64Decode(shot["data"].get<std::string>());
}
