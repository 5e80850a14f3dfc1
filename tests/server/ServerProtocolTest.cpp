/*
 * Sends plain HTTP requests to a game server started inside the test and compares the answers with
 * what its database then holds. The requests cover typed log records, client properties, remote
 * values, tables and the dashboard. Tests reach the server both ways, over its URL and through
 * server().database(), which shows whether a refused request left anything behind. Servers started
 * with the fixture's Options() share one database file, and this is what lets a restart be tested.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ServerFixture.h"
#include "server/HttpLib.h"

namespace {

using nlohmann::json;

// The timeouts (2 s to connect, 5 s to read) make a hanging server fail a test instead of stopping
// the run. With encoding off, a broken escape such as a%zz reaches the server unchanged.
httplib::Client Client(const std::string& url) {
    httplib::Client client(url);
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    client.set_url_encode(false);  // the targets are sent exactly as the game's client writes them
    return client;
}

// Without a response this gives a null value, whose "status" equals no number, so the caller's
// check fails instead of reading a missing body. Text that is not JSON gives a discarded value
// rather than a parse exception.
json Body(const httplib::Result& result) { return result ? json::parse(result->body, nullptr, false) : json(); }

// What the log client sends after a level-3 play, a win and an ad.
void SendSession(httplib::Client& client) {
    // A failed ASSERT leaves only this function; the calling test goes on and fails at its own
    // counts. The session start is not counted as a record, so a full run adds five.
    ASSERT_EQ(Body(client.Get("/session_start/fizz/client0001?version=_i0&platform=_i4"))["status"], 0);
    for (const char* record : {"/log/fizz/client0001/log_play?level=_i3&countPlay=_i1&state=PLAY",
                               "/log/fizz/client0001/log_play?level=_i3&countPlay=_i1&state=WIN",
                               "/log/fizz/client0001/log_play?level=_i4&countPlay=_i2&state=PLAY",
                               "/log/fizz/client0001/log_play?level=_i4&countPlay=_i2&state=LOSE",
                               "/log/fizz/client0001/log_ads?type=REWARDED&state=SHOW&placement=battle_result_wheel&countPlay=_i2"})
        ASSERT_EQ(Body(client.Get(record))["status"], 0) << record;
}

}  // namespace

TEST_F(ServerTest, EveryTypedValueIsStoredAsItsTypeAndPropertiesReadBack) {
    const std::string url = StartServer();
    auto client = Client(url);
    const json session = Body(client.Get("/session_start/fizz/abc?version=_i23002&platform=_i4"));
    EXPECT_EQ(session["status"], 0);
    EXPECT_EQ(session["sessionId"].get<std::string>().size(), 32u);
    // The prefix before a value names its type: _i int, _f float, _b bool, _l long, _d double, and
    // capitals for lists split at semicolons; text without a prefix is a string. The key i comes
    // twice, and the request is still accepted as one record.
    const json stored = Body(client.Get(
        "/log/fizz/abc/log_evt?i=_i-3&f=_f1.5&b=_bTrue&l=_l9000000000&d=_d0.25&I=_I1;2;3&B=_BTrue;False"
        "&S=_Sa%20b;c%26d&t=hello%20world&i=_i7"));
    EXPECT_EQ(stored["status"], 0) << stored;
    EXPECT_EQ(server().database().RecordCount(), 1);

    // Lists are split before escapes are decoded, so _Sx;y%3Bz is the two elements "x" and "y;z",
    // not three.
    ASSERT_EQ(Body(client.Get("/set/fizz/abc?name=Bob%20K&coins=_i120&tags=_Sx;y%3Bz"))["status"], 0);
    const json got = Body(client.Get("/get/fizz/abc?keys=_Sname;coins;tags;never"));
    EXPECT_EQ(got["status"], 0);
    // The comparison is exact: coins comes back as a number, and the key that was not set is left
    // out rather than returned as null.
    EXPECT_EQ(got["clientData"], json({{"name", "Bob K"}, {"coins", 120}, {"tags", {"x", "y;z"}}}));
}

TEST_F(ServerTest, MalformedRequestsAreRefusedWith400AndTheServerKeepsServing) {
    struct Case {
        const char* name;
        std::string target;
    };
    // 99999999999 is beyond a 32-bit int (2147483647), 1e999 overflows to infinity, and %3C
    // decodes to "<" inside a client name. One bad element refuses its whole list. The generated
    // query holds 65 pairs, k0 to k64.
    const std::vector<Case> cases = {
        {"int that is not a number", "/log/fizz/abc/log_play?level=_iabc"},
        {"int out of range", "/log/fizz/abc/log_play?level=_i99999999999"},
        {"float that is infinite", "/log/fizz/abc/log_play?x=_f1e999"},
        {"bool spelled otherwise", "/log/fizz/abc/log_play?x=_bmaybe"},
        {"list with a bad element", "/log/fizz/abc/log_play?x=_I1;two;3"},
        {"bad escape", "/log/fizz/abc/log_play?x=a%zz"},
        {"escaped NUL", "/log/fizz/abc/log_play?x=a%00b"},
        {"empty key", "/log/fizz/abc/log_play?=_i1"},
        {"name with odd characters", "/log/fizz/ab%3Cc/log_play?x=_i1"},
        {"name too long", "/log/fizz/" + std::string(65, 'a') + "/log_play"},
        {"too many pairs", "/log/fizz/abc/log_play?" + [] {
             std::string q;
             for (int i = 0; i < 65; ++i) q += "k" + std::to_string(i) + "=_i1&";
             return q;
         }()},
        {"session without version", "/session_start/fizz/abc?platform=_i4"},
        {"session with a text version", "/session_start/fizz/abc?version=one&platform=_i4"},
        {"get without keys", "/get/fizz/abc"},
    };
    const std::string url = StartServer();
    auto client = Client(url);
    for (const Case& c : cases) {
        const auto result = client.Get(c.target);
        // A result is empty when no response came, so this must hold before it is dereferenced; it
        // also catches a server that died on an earlier case.
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->status, 400) << c.name;
        EXPECT_EQ(Body(result)["status"], 2) << c.name;
    }
    // A refused request must leave no record, not even its valid part.
    EXPECT_EQ(server().database().RecordCount(), 0);
    // A URL past the size limit is refused before any route.
    EXPECT_EQ(client.Get("/log/fizz/abc/e?x=" + std::string(10000, 'a'))->status, 414);
    EXPECT_EQ(Body(client.Get("/log/fizz/abc/log_play?level=_i1"))["status"], 0) << "still serving";
}

TEST_F(ServerTest, RecordsSessionsRemoteValuesAndTablesSurviveARestart) {
    std::string url = StartServer();
    {
        auto client = Client(url);
        SendSession(client);
        server().database().SetRemoteValue("battleResultFactorStr", R"({"coinWinFactor": 6})", 1);
    }
    // Destroys the first server before another opens the same database file. The new one may get
    // another port, so the URL is taken again.
    StopServers();
    url = StartServer();
    auto client = Client(url);
    EXPECT_EQ(server().database().RecordCount(), 5);
    // The value is kept and served as the text that was set, not as a nested JSON object.
    EXPECT_EQ(Body(client.Get("/remote/values")), json({{"battleResultFactorStr", R"({"coinWinFactor": 6})"}}));
    const auto days = server().database().Days(14);
    ASSERT_EQ(days.size(), 1u);
    EXPECT_EQ(days[0].players, 1);
    EXPECT_EQ(days[0].sessions, 1);
    const auto table = client.Get("/tables/level.csv");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->status, 200);
    EXPECT_EQ(table->get_header_value("X-Table-Version"), "1") << "the shipped table, seeded once";
}

TEST_F(ServerTest, TheFunnelCountsPlaysWinsAndLossesPerLevelAndAdsPerPlacement) {
    const std::string url = StartServer();
    auto client = Client(url);
    SendSession(client);
    // Rows come in level order. A play counts by its PLAY record alone: level 3 sent PLAY and WIN,
    // which gives 1 play and 1 win, not 2 plays.
    const auto funnel = server().database().Funnel();
    ASSERT_EQ(funnel.size(), 2u);
    EXPECT_EQ(funnel[0].level, 3);
    EXPECT_EQ(funnel[0].plays, 1);
    EXPECT_EQ(funnel[0].wins, 1);
    EXPECT_EQ(funnel[0].losses, 0);
    EXPECT_EQ(funnel[1].level, 4);
    EXPECT_EQ(funnel[1].losses, 1);
    const auto ads = server().database().AdShows();
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].placement, "battle_result_wheel");
    EXPECT_EQ(ads[0].type, "REWARDED");
    EXPECT_EQ(ads[0].shows, 1);
}

TEST_F(ServerTest, TheDashboardAndItsFormsNeedTheAdminToken) {
    const std::string url = StartServer(Options("s3cret-token"));
    auto client = Client(url);
    EXPECT_EQ(client.Get("/dashboard")->status, 401);
    EXPECT_EQ(client.Post("/dashboard/remote", "key=appVersion&value=3", "application/x-www-form-urlencoded")->status, 401);
    // This token differs from the right one in the case of its last letter, and the next is a true
    // prefix of it; both must fail.
    EXPECT_EQ(client.Post("/dashboard/login", "token=s3cret-tokeN", "application/x-www-form-urlencoded")->status, 401);
    EXPECT_EQ(client.Post("/dashboard/login", "token=s3cret", "application/x-www-form-urlencoded")->status, 401);
    // The remote value posted above without a login must not have been written.
    EXPECT_TRUE(server().database().RemoteValues().empty());

    const auto login = client.Post("/dashboard/login", "token=s3cret-token", "application/x-www-form-urlencoded");
    ASSERT_EQ(login->status, 200);
    const std::string cookie = login->get_header_value("Set-Cookie");
    EXPECT_NE(cookie.find("HttpOnly"), std::string::npos);
    EXPECT_NE(cookie.find("SameSite=Strict"), std::string::npos);
    EXPECT_EQ(cookie.find("s3cret-token"), std::string::npos) << "the cookie carries a session key, not the token";
    // A client sends back just the name=value pair, so the attributes after the first semicolon
    // are cut off.
    const httplib::Headers withCookie = {{"Cookie", cookie.substr(0, cookie.find(';'))}};
    EXPECT_EQ(client.Get("/dashboard", withCookie)->status, 200);
    EXPECT_EQ(client.Get("/dashboard", {{"Cookie", "mv_admin=forged"}})->status, 401);
    EXPECT_EQ(client.Get("/dashboard", {{"Authorization", "Bearer s3cret-token"}})->status, 200);
    EXPECT_EQ(client.Get("/dashboard", {{"Authorization", "Bearer wrong"}})->status, 401);
    const auto saved = client.Post("/dashboard/remote", withCookie, "key=waveConfigVersion&value=4",
                                   "application/x-www-form-urlencoded");
    EXPECT_EQ(saved->status, 200);
    EXPECT_EQ(server().database().RemoteValues().at("waveConfigVersion"), "4");
    // The log capture has run since the fixture was built, so this covers failed and successful
    // logins alike.
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("s3cret-token"), std::string::npos) << line.text;

    StopServers();
    StartServer(Options(""));
    EXPECT_EQ(Client("http://127.0.0.1:" + std::to_string(server().port())).Post("/dashboard/login", "token=", "application/x-www-form-urlencoded")->status, 401)
        << "without a token at start nobody gets in";
}

TEST_F(ServerTest, ConstantTimeCompareMatchesOnlyEqualTexts) {
    using Server::AdminAuth;
    EXPECT_TRUE(AdminAuth::ConstantTimeEquals("abc", "abc"));
    // "ab" and "abcd" agree with "abc" over the shorter length, so the lengths must count as well.
    // The result is checked here, not the time taken.
    EXPECT_FALSE(AdminAuth::ConstantTimeEquals("abd", "abc"));
    EXPECT_FALSE(AdminAuth::ConstantTimeEquals("ab", "abc"));
    EXPECT_FALSE(AdminAuth::ConstantTimeEquals("abcd", "abc"));
    EXPECT_FALSE(AdminAuth::ConstantTimeEquals("", "abc"));
}

TEST_F(ServerTest, AnUploadedTableIsCheckedAsTheTableCheckerChecksIt) {
    const std::string url = StartServer();
    auto client = Client(url);
    const httplib::Headers auth = {{"Authorization", "Bearer test-token"}};
    // As the dashboard's form posts it.
    const auto upload = [&](const std::string& kind, const std::string& csv) {
        const httplib::MultipartFormDataItems items = {{"kind", kind, "", ""}, {"csv", csv, "", ""}};
        return client.Post("/dashboard/table", auth, items);
    };
    // A wave table whose level 2 names a unit nobody has.
    const std::string bad =
        "Level,Wave,Line_1,Count_1,Line_2,Count_2,Line_3,Count_3,Line_4,Count_4,Line_5,Count_5,Interval\n"
        "1,1,,,,,0,1,,,,,2\n2,1,nobody,1,,,,,,,,,2\n";
    const auto refused = upload("wave", bad);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 422);
    EXPECT_NE(refused->body.find("table:3:"), std::string::npos) << refused->body;
    EXPECT_EQ(client.Get("/tables/wave.csv")->get_header_value("X-Table-Version"), "1") << "the refused table is not served";
    // Without a new version number, players have no reason to fetch the wave table again.
    EXPECT_EQ(server().database().RemoteValues().count("waveConfigVersion"), 0u);

    const std::string shipped = client.Get("/tables/wave.csv")->body;
    std::string crlf;
    // Browsers send form text with CRLF line ends, so the shipped table is turned into that form
    // first.
    for (char c : shipped) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const auto accepted = upload("wave", crlf);
    EXPECT_EQ(accepted->status, 200) << accepted->body;
    const auto served = client.Get("/tables/wave.csv");
    EXPECT_EQ(served->get_header_value("X-Table-Version"), "2");
    EXPECT_EQ(served->body, shipped) << "stored with the browser's CRLF taken out";
    EXPECT_EQ(server().database().RemoteValues().at("waveConfigVersion"), "2") << "so players fetch it";

    // waveConfigVersion has to be a number; the refused text must leave the 2 from the upload in
    // place.
    const auto badRemote = client.Post("/dashboard/remote", auth, "key=waveConfigVersion&value=three",
                                       "application/x-www-form-urlencoded");
    EXPECT_EQ(badRemote->status, 422);
    EXPECT_EQ(server().database().RemoteValues().at("waveConfigVersion"), "2");
}
