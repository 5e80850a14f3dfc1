/*
 * Checks the process-wide Application state: quit requests, pause and focus notifications, and the
 * opening of web addresses. Listeners are removed by the id that adding them returned, and
 * quitting takes two steps, a request by Quit and then the run of the handlers by the driver. As
 * this state is static, the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "ScopedEnv.h"
#include "StorageTempDir.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"

using Engine::Application;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::Reset(); }
    void TearDown() override { Application::Reset(); }
};

TEST_F(ApplicationTest, Identity) {
    EXPECT_EQ(Application::productName(), "Merge Vanguard");
    EXPECT_EQ(Application::identifier(), "com.quorix.mergevanguard");
    EXPECT_TRUE(std::regex_match(std::string(Application::version()), std::regex(R"(1\.\d+)")))
        << Application::version();
    EXPECT_FALSE(Application::isMobilePlatform());
}

TEST_F(ApplicationTest, QuitHandlersRunOnceWhenTheDriverAsks) {
    std::vector<std::string> calls;
    Application::AddQuitListener([&] { calls.push_back("save"); });
    int removed = Application::AddQuitListener([&] { calls.push_back("removed"); });
    Application::AddQuitListener([&] { calls.push_back("flush"); });
    EXPECT_TRUE(Application::RemoveQuitListener(removed));

    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_TRUE(calls.empty());  // the frame finishes first

    Application::RunQuitHandlers();
    // A second request and run must not call the handlers again, or the save would happen twice.
    Application::Quit();
    Application::RunQuitHandlers();
    EXPECT_EQ(calls, (std::vector<std::string>{"save", "flush"}));
}

TEST_F(ApplicationTest, PauseAndFocusListenersHearChangesOnly) {
    std::vector<std::string> calls;
    Application::AddPauseListener([&](bool p) { calls.push_back(p ? "pause" : "resume"); });
    Application::AddFocusListener([&](bool f) { calls.push_back(f ? "focus" : "blur"); });

    Application::NotifyFocus(true);  // already focused at start
    Application::NotifyPause(true);
    Application::NotifyPause(true);
    Application::NotifyFocus(false);
    Application::NotifyPause(false);
    // Two of the five notifications change nothing, the first focus and the second pause, so three
    // are heard.
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "blur", "resume"}));
    EXPECT_FALSE(Application::isPaused());
    EXPECT_FALSE(Application::isFocused());
}

TEST_F(ApplicationTest, ListenerMayRemoveListenersWhileBeingCalled) {
    std::vector<int> calls;
    // Both ids are declared up front because the first listener captures them by reference; second
    // gets its value after that listener is registered, but before it is called.
    int second = 0;
    int first = 0;
    first = Application::AddPauseListener([&](bool) {
        calls.push_back(1);
        Application::RemovePauseListener(first);   // itself
        Application::RemovePauseListener(second);  // one not yet called
        Application::AddPauseListener([&](bool) { calls.push_back(3); });
    });
    second = Application::AddPauseListener([&](bool) { calls.push_back(2); });

    Application::NotifyPause(true);
    EXPECT_EQ(calls, (std::vector<int>{1}));  // the addition waits for the next notification
    // The first listener removed itself and the second, so only the one added during the last call
    // is left.
    Application::NotifyPause(false);
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST_F(ApplicationTest, OpenUrlAcceptsOnlyWebUrls) {
    Application::SetHeadless(true);  // validate without launching a browser
    struct Case {
        std::string url;
        bool accepted;
    };
    // The scheme is matched without regard to case and a host is required. Blanks and line breaks
    // are refused, and so is text that starts like a command line option.
    const std::vector<Case> cases{
        {"https://quorix.example/privacy", true},
        {"http://quorix.example:8080/terms?lang=zh#top", true},
        {"HTTPS://QUORIX.EXAMPLE", true},
        {"ftp://quorix.example/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path-without-host", false},
        {"https://quorix.example/a b", false},
        {"https://quorix.example/\n--help", false},
        {"--version", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        LogCapture log;
        EXPECT_EQ(Application::OpenURL(c.url), c.accepted);
        EXPECT_EQ(log.Count(LogLevel::Error), c.accepted ? 0 : 1);
        if (c.accepted) {
            EXPECT_TRUE(log.Contains(c.url));
        }
    }
}

TEST_F(ApplicationTest, OpenUrlHandsTheUrlToTheLauncherAsOneArgument) {
    // A stand-in launcher on PATH records what it was given; a shell would have run the "touch".
    StorageTempDir dir;
    const std::filesystem::path record = dir / "args.txt", pwned = dir / "pwned";
    // The script writes to a .part file and renames it, so the wait below does not see a
    // half-written record.
    const std::filesystem::path fake =
        dir.Put("bin/xdg-open",
                "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$MV_FAKE_RECORD.part\"\n"
                "mv \"$MV_FAKE_RECORD.part\" \"$MV_FAKE_RECORD\"\n");
    ::chmod(fake.c_str(), 0755);
    ScopedEnv path("PATH"), out("MV_FAKE_RECORD");
    // The fake folder comes first so that its xdg-open is found before a real one; the old PATH
    // stays behind it, as the script still needs mv.
    path.Set(((dir / "bin").string() + ":" + path.old().value_or("/usr/bin:/bin")).c_str());
    out.Set(record.c_str());

    // The address has no blanks, which OpenURL would refuse. Only a shell would turn ${IFS} into
    // one, and then touch would create the file checked below.
    const std::string url = "https://quorix.example/?a=1;touch${IFS}" + pwned.string() + "&b='x'|$(id)";
    LogCapture log;
    ASSERT_TRUE(Application::OpenURL(url));
    // OpenURL may return before the launcher has written its record, so the test waits for up to
    // 500 * 10 ms = 5 s.
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(StorageTempDir::Read(record), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(pwned));
}

}  // namespace
