/*
 * Runs the log client against a real server or a scripted fake one and checks what arrives, in
 * which order and after how many tries. StartClient points the client at an address, the tests let
 * time pass with RunUntil or RunFor, and Records reads the result straight from the server's
 * database. Until a session is open, records wait in the client's queue, so much depends on
 * whether a record is logged before or after that moment.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "../engine/WebTestServer.h"
#include "ServerFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/log/QuorixLog.h"

namespace {

using Quorix::Sdk::KeyValues;
using Quorix::Sdk::QuorixLog;
using Quorix::Sdk::ServiceEndpoint;

class LogClientTest : public ServerTest {
protected:
    // The client as the boot creates it, reporting to `url`.
    static QuorixLog& StartClient(const std::string& url) {
        // The address is set before Init, so that the client starts out with it.
        ServiceEndpoint::SetOverride(url);
        QuorixLog::Init();
        return *QuorixLog::Instance();
    }

    std::vector<std::string> Records() const {
        // Sorting by id gives the order in which the server stored the records. Each row comes
        // back as one text with its columns joined by "|".
        return Rows((dir() / "server.db").string(), "SELECT event, params FROM records ORDER BY id");
    }
};

TEST_F(LogClientTest, RecordsMadeBeforeTheSessionArriveInTheirOrderOnceItOpens) {
    const std::string url = StartServer();
    QuorixLog& client = StartClient(url);
    // Names and values alternate in one flat list, so each name must be followed by its value.
    for (int level : {1, 2, 3}) QuorixLog::Log("log_play", {std::string("level"), level, std::string("state"), std::string("PLAY")});
    EXPECT_EQ(client.pendingRequests().size(), 3u) << "no session yet: queued";
    ASSERT_TRUE(RunUntil([&] { return Records().size() == 3; }, 10));
    EXPECT_EQ(Records(), (std::vector<std::string>{R"(log_play|{"level":1,"state":"PLAY"})",
                                                   R"(log_play|{"level":2,"state":"PLAY"})",
                                                   R"(log_play|{"level":3,"state":"PLAY"})"}));
    ASSERT_TRUE(client.sessionId());
    EXPECT_EQ(Rows((dir() / "server.db").string(), "SELECT client, version, platform FROM sessions"),
              std::vector<std::string>{client.clientId() + "|0|4"})
        << "version 1.0 gives version code 0";

    // A text with a space and "&", a text list and an int list, sent as they are.
    QuorixLog::Log("log_evt", {std::string("name"), std::string("a b&c"), std::string("tags"),
                               std::vector<std::string>{"x;y", "z"}, std::string("ids"), std::vector<int>{1, 2, 3}});
    ASSERT_TRUE(RunUntil([&] { return Records().size() == 4; }, 5));
    // The stored names are in alphabetical order, not in the order they were logged. The entry
    // "x;y" stays a single list item, although it contains a semicolon.
    EXPECT_EQ(Records().back(), R"(log_evt|{"ids":[1,2,3],"name":"a b&c","tags":["x;y","z"]})");
}

TEST_F(LogClientTest, TheClientIdIsMadeOnceAndKept) {
    const std::string url = StartServer();
    const std::string first = StartClient(url).clientId();
    EXPECT_EQ(first.size(), 24u);
    EXPECT_EQ(first.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
    // Shutting down and reading the preferences again stands for a new start of the game, so the
    // same id can only come from storage. `first` is a copy and stays valid beyond the shutdown.
    Engine::Engine::Shutdown();
    Engine::PlayerPrefs::Reload();
    EXPECT_EQ(StartClient(url).clientId(), first);
}

TEST_F(LogClientTest, ARedirectSendsTheClientToTheServerItNames) {
    const std::string target = StartServer();
    Server::ServerOptions front = Options();
    // The front server gets a database of its own, so that it can be told which of the two servers
    // received a record.
    front.db = (dir() / "front.db").string();
    front.redirect = target;
    const std::string frontUrl = StartServer(front);
    QuorixLog& client = StartClient(frontUrl);
    QuorixLog::Log("log_play", {std::string("level"), 1});  // built before the redirect
    ASSERT_TRUE(RunUntil([&] { return client.sessionId().has_value(); }, 10));
    EXPECT_EQ(client.baseUrl(), target);
    QuorixLog::Log("log_play", {std::string("level"), 2});
    ASSERT_TRUE(RunUntil([&] { return Records().size() == 1; }, 10));
    EXPECT_EQ(Records(), std::vector<std::string>{R"(log_play|{"level":2})"});
    // The two records travel to different servers, so either may land first.
    ASSERT_TRUE(RunUntil([&] { return !Rows(front.db, "SELECT params FROM records").empty(); }, 10));
    EXPECT_EQ(Rows(front.db, "SELECT params FROM records"), std::vector<std::string>{R"({"level":1})"})
        << "a queued record keeps the URL it was built with";
    // The server that only redirects stores no session, though it does accept the record addressed
    // to it.
    EXPECT_TRUE(Rows(front.db, "SELECT * FROM sessions").empty());
}

TEST_F(LogClientTest, AServerThatIsDownIsAskedForASessionEveryFiveSeconds) {
    WebTestServer fake;
    // Atomic because the handler runs on a thread of the web server while the test reads the count
    // on its own.
    std::atomic<int> starts = 0;
    fake.server().Get(R"(/session_start/.*)", [&](const httplib::Request&, httplib::Response& res) {
        ++starts;
        res.status = 500;
    });
    fake.Start();
    QuorixLog& client = StartClient(fake.Url(""));
    QuorixLog::Log("log_play", {std::string("level"), 1});
    // Twelve seconds cover the attempts at 0, 5 and 10 s and end before the one due at 15 s.
    RunFor(12.0);
    EXPECT_EQ(starts, 3) << "at 0, 5 and 10 s";
    EXPECT_FALSE(client.sessionId());
    EXPECT_EQ(client.pendingRequests().size(), 1u) << "the record waits";
}

TEST_F(LogClientTest, ARecordThatKeepsFailingIsTriedSixTimesThenDiscarded) {
    struct Case {
        const char* name;
        int status;
        const char* body;
    };
    // Each reply must count as a failure for a different reason. The first has a good status in
    // its body but an HTTP error, the other two have HTTP 200 but no usable status in the body.
    for (const Case& c : {Case{"HTTP 500", 500, R"({"status":0})"}, Case{"not JSON", 200, "<html>oops"},
                          Case{"JSON without a status", 200, R"({"message":"ok"})"}}) {
        WebTestServer fake;
        std::atomic<int> sends = 0;
        fake.server().Get(R"(/session_start/.*)", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"status":0,"sessionId":"s1","baseUrl":""})", "application/json");
        });
        fake.server().Get(R"(/log/.*)", [&](const httplib::Request&, httplib::Response& res) {
            ++sends;
            res.status = c.status;
            res.set_content(c.body, "application/json");
        });
        fake.Start();
        QuorixLog& client = StartClient(fake.Url(""));
        // With the session already open the record is sent directly instead of being queued, so
        // the total is 1 + 5 = 6.
        ASSERT_TRUE(RunUntil([&] { return client.sessionId().has_value(); }, 5)) << c.name;
        QuorixLog::Log("log_play", {std::string("level"), 1});
        // Long enough for all the tries to run out, so a seventh would be noticed as well.
        RunFor(30.0);
        EXPECT_EQ(sends, 6) << c.name << ": one direct send and five retries";
        EXPECT_TRUE(client.pendingRequests().empty()) << c.name;
        // Ends the client while its server still exists, and lets the next case start with a new
        // one.
        Engine::Engine::Shutdown();
    }
}

TEST_F(LogClientTest, PropertiesAreSetAndReadBackAndAskedForBeforeTheSessionAnswerAtOnce) {
    const std::string url = StartServer();
    QuorixLog& client = StartClient(url);
    // Stays at -1 if the callback is not called and becomes -2 if it is called without a response.
    // No frame runs before the check, so the answer must come within the call.
    int before = -1;
    std::string message;
    QuorixLog::GetProperties([&](const QuorixLog::GetPropertiesResponse* r) {
        before = r ? r->status : -2;
        message = r ? r->message : "";
    }, {"coins"});
    EXPECT_EQ(before, 1);
    EXPECT_EQ(message, "Session null. Call Start first");

    ASSERT_TRUE(RunUntil([&] { return client.sessionId().has_value(); }, 5));
    QuorixLog::SetProperties({std::string("coins"), 120, std::string("name"), std::string("Kim")});
    // Gives the new values time to reach the server before they are asked for.
    RunFor(1.0);
    // Null means that no answer has come yet. A missing response is stored as the text "none",
    // which ends the wait and then fails the comparison.
    nlohmann::json data;
    QuorixLog::GetProperties([&](const QuorixLog::GetPropertiesResponse* r) { data = r ? r->clientData : "none"; },
                             {"coins", "name"});
    ASSERT_TRUE(RunUntil([&] { return !data.is_null(); }, 5));
    EXPECT_EQ(data, nlohmann::json({{"coins", 120}, {"name", "Kim"}}));
}

}  // namespace
