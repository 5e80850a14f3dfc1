#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

// Debian's chromium, headless, driven over its DevTools pipe (file descriptors 3 and 4, messages
// ending in NUL): one page that the test navigates, runs script in and photographs. Everything the
// test does goes through the real browser: form posts, cookies, the page's own HTML.
class HeadlessChromium {
public:
    static constexpr const char* kBinary = "/usr/bin/chromium";

    static bool Available();

    // Starts the browser with a fresh profile under `profileDir`; throws on failure.
    explicit HeadlessChromium(const std::filesystem::path& profileDir);
    ~HeadlessChromium();
    HeadlessChromium(const HeadlessChromium&) = delete;
    HeadlessChromium& operator=(const HeadlessChromium&) = delete;

    void Navigate(const std::string& url);
    // The value of a script expression (awaited when it is a promise).
    nlohmann::json Evaluate(const std::string& expression);
    // Evaluates `expression` until it is true or `seconds` pass; whether it became true.
    bool WaitFor(const std::string& expression, double seconds = 10);
    void Screenshot(const std::filesystem::path& png);

private:
    nlohmann::json Call(const std::string& method, nlohmann::json params, bool inPage = true);
    nlohmann::json Read(std::chrono::steady_clock::time_point deadline);

    pid_t _pid = -1;
    int _toBrowser = -1, _fromBrowser = -1;
    int _nextId = 1;
    std::string _session;
    std::string _buffer;
};
