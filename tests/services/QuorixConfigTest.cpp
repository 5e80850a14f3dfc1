/*
 * Drives the key=value reader by writing a text asset, calling Init() and then looking at the
 * shared config record and the captured log. Two grades of bad input are told apart: a line that
 * is skipped with a warning leaves Init() true, while one that ends the reading logs an error and
 * makes it false. The record is static, so the tests that loop over cases reset it and the log
 * before each pass.
 */
#include <string>

#include "ServicesFixture.h"

using Quorix::Sdk::QuorixConfig;

namespace {

class QuorixConfigTest : public ServicesTest {
protected:
    // Each call replaces the whole file but leaves the record alone, so values from an earlier
    // reading stay unless the new text names them.
    bool InitWith(std::string_view text) {
        WriteAsset("QuorixSdk/quorix-service.txt", text);
        return QuorixConfig::Init();
    }
    static const QuorixConfig& config() { return QuorixConfig::CONFIG(); }
};

TEST_F(QuorixConfigTest, ReadsTrimmedKeyValueLinesOfEveryFieldType) {
    // The asset is written in binary, so the reader meets both kinds of line end as they stand,
    // plus a blank line and a last line with no line end.
    EXPECT_TRUE(
        InitWith("quorixAppId = 42\r\n"
                 "  freeAds=TRUE  \r\n"
                 "adRewarded=rewarded-unit\n"
                 "\n"
                 "adTestFillRate=0.25\n"
                 "attributionAppToken=tok"));
    EXPECT_EQ(config().quorixAppId, 42);
    EXPECT_TRUE(config().freeAds);
    EXPECT_EQ(config().adRewarded, "rewarded-unit");
    EXPECT_FLOAT_EQ(config().adTestFillRate, 0.25f);
    EXPECT_EQ(config().attributionAppToken, "tok");
    EXPECT_EQ(config().appToken, "fizz") << "fields the file does not name keep their defaults";
    EXPECT_EQ(config().adSdkKey.size(), 86u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0);
}

// Lines that cannot be used are skipped with one warning each; the lines around them still apply.
TEST_F(QuorixConfigTest, SkipsLinesItCannotUseAndKeepsTheRest) {
    struct Case {
        const char* line;
        const char* warning;
    } cases[] = {
        {"adInterstitial=a=b", "more than one \"=\""},
        {"just some words", "no \"=\""},
        {"adMobAppId=ca-app-1", "unknown key \"adMobAppId\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Without this reset, the "r1" of the pass before would hide a reading that stopped at the
        // bad line.
        QuorixConfig::CONFIG() = {};
        log.Clear();
        EXPECT_TRUE(InitWith(std::string("freeAds=true\n") + c.line + "\nadRewarded=r1\n"));
        EXPECT_TRUE(config().freeAds);
        EXPECT_EQ(config().adRewarded, "r1");
        EXPECT_EQ(config().adInterstitial, "") << "a value cannot contain \"=\"";
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
        EXPECT_EQ(Lines(c.warning), 1);
        EXPECT_EQ(Lines("line 2"), 1);
    }
}

// A repeated key or a value its field cannot take stops the reading: the lines before it stay.
TEST_F(QuorixConfigTest, StopsAtARepeatedKeyOrAValueOfTheWrongType) {
    struct Case {
        const char* badLine;
        const char* error;
    } cases[] = {
        {"adRewarded=r2", "given twice"},
        {"freeAds=yes", "not a true or false"},
        {"quorixAppId=12.5", "not a whole number"},
        {"adTestFillRate=lots", "not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badLine);
        QuorixConfig::CONFIG() = {};
        log.Clear();
        EXPECT_FALSE(InitWith(std::string("adRewarded=r1\n") + c.badLine + "\nadInterstitial=i1\n"));
        EXPECT_EQ(config().adRewarded, "r1");
        EXPECT_EQ(config().adInterstitial, "") << "nothing after the bad line is read";
        EXPECT_FALSE(config().freeAds);
        // The default is -1, so 12.5 is refused outright and not cut down to 12.
        EXPECT_EQ(config().quorixAppId, -1);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
        EXPECT_EQ(Lines(c.error), 1);
    }
}

TEST_F(QuorixConfigTest, AMissingOrEmptyFileKeepsTheDefaults) {
    // A value that is neither the default nor in a file: it would vanish if Init() reset the
    // record first.
    QuorixConfig::CONFIG().adRewarded = "kept";
    EXPECT_TRUE(QuorixConfig::Init());
    EXPECT_EQ(config().adRewarded, "kept");
    EXPECT_EQ(config().appToken, "fizz");

    EXPECT_TRUE(InitWith(" \n\r\n"));
    EXPECT_EQ(config().adRewarded, "kept");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

}  // namespace
