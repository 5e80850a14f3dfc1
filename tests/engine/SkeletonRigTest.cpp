/*
 * Checks how rig files become RigDescription values, from single JSON fields up to cached files on
 * disk. FromJson lays the document over the default rig and logs an error for a field it cannot
 * use, so the tests read both the result and the captured log. RigLibrary finds files by name
 * under the assets root, falls back to the default rig, and keeps what it has read until the
 * engine shuts down. The last test runs the shipped rigs through the same parser.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>

#include "EngineFixture.h"
#include "StorageTempDir.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/RigDescription.h"
#include "engine/skeleton/RigLibrary.h"

using namespace Engine;

namespace {

// The text must be valid JSON, since nlohmann's parse throws otherwise; broken files are tested
// through RigLibrary. `source` is the name that error messages start with.
RigDescription Parse(const char* text, const char* source = "Rigs/test.json") {
    return RigDescription::FromJson(nlohmann::json::parse(text), source);
}

TEST(SkeletonRigTest, ReadsEveryFieldOverTheDefaults) {
    LogCapture log;
    RigDescription rig = Parse(R"({
        "name": "orc", "scale": 1.5,
        "body": {"shape": "barrel", "width": 0.5, "height": 0.4},
        "head": {"shape": "square", "size": 0.32, "eyes": "angry"},
        "limbs": {"arm": 0.3, "leg": 0.25, "width": 0.12},
        "weapon": {"type": "axe", "length": 0.6},
        "accessories": ["horns", "tusks"],
        "colors": {"body": "#FF000080", "skin": "#00FF00"},
        "skins": {"frost": {"skin": "#0000FF"}},
        "clips": {"attack": {"length": 0.9}, "hulk": {"motion": "move", "length": 0.4}}
    })");
    // A fully valid document must log nothing, not even a warning.
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_EQ(rig.name, "orc");
    EXPECT_FLOAT_EQ(rig.scale, 1.5f);
    EXPECT_EQ(rig.bodyShape, RigBodyShape::Barrel);
    EXPECT_FLOAT_EQ(rig.bodyWidth, 0.5f);
    EXPECT_EQ(rig.headShape, RigHeadShape::Square);
    EXPECT_EQ(rig.eyes, RigEyes::Angry);
    EXPECT_FLOAT_EQ(rig.legLength, 0.25f);
    EXPECT_EQ(rig.weapon, RigWeapon::Axe);
    EXPECT_TRUE(rig.Has(RigAccessory::Horns));
    EXPECT_TRUE(rig.Has(RigAccessory::Tusks));
    EXPECT_FALSE(rig.Has(RigAccessory::Crown));
    // Eight hex digits end with alpha, so 80 gives 128/255. Six digits, as in the next line, mean
    // an alpha of 1.
    EXPECT_EQ(rig.palette.body, Color(1.f, 0.f, 0.f, 128.f / 255.f));
    EXPECT_EQ(rig.palette.skin, Color(0.f, 1.f, 0.f, 1.f));
    ASSERT_NE(rig.FindSkin("frost"), nullptr);
    EXPECT_EQ(rig.FindSkin("frost")->skin, Color(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(rig.FindSkin("frost")->body, rig.palette.body) << "a skin starts from the rig's colours";
    // Compares addresses: "default" is the rig's own palette and not a copy of it.
    EXPECT_EQ(rig.FindSkin("default"), &rig.palette);
    EXPECT_FLOAT_EQ(rig.FindClip("attack")->length, 0.9f);
    // "hulk" is not a built-in clip, so it has to name the motion it plays. "attack" above changes
    // just its length.
    EXPECT_EQ(rig.FindClip("hulk")->motion, RigMotion::Move);
    EXPECT_FLOAT_EQ(rig.FindClip("idle")->length, 1.f) << "clips not named keep their defaults";
}

TEST(SkeletonRigTest, EachBadFieldIsReportedWithFileAndFieldAndKeepsItsDefault) {
    struct Case {
        const char* json;
        const char* message;
    };
    for (Case c :
         {Case{R"({"scale": -2})", "Rig Rigs/bad.json: scale is -2"},
          Case{R"({"scale": "big"})", "scale must be a number"},
          Case{R"({"body": {"shape": "blob"}})",
               "body.shape is \"blob\", not one of box, round, barrel, slim"},
          Case{R"({"head": 3})", "head must be an object"},
          Case{R"({"weapon": {"type": "laser"}})", "weapon.type is \"laser\""},
          Case{R"({"accessories": ["wings"]})", "accessories has \"wings\""},
          Case{R"({"colors": {"body": "red"}})", "colors.body must be a colour"},
          Case{R"({"colors": {"hair": "#000000"}})", "colors.hair is not a part"},
          Case{R"({"skins": {"x": 1}})", "skins.x must be an object"},
          Case{R"({"clips": {"fly": {"length": 1}}})", "clips.fly is a new clip and needs a \"motion\""},
          Case{R"({"clips": {"idle": {"motion": "sleep"}}})", "clips.idle.motion is not one of"},
          Case{R"({"clips": {"idle": {"length": 0}}})", "clips.idle.length is 0"},
          Case{R"({"colour": {}})", "colour is not a rig field"}}) {
        SCOPED_TRACE(c.json);
        LogCapture log;
        RigDescription rig = Parse(c.json, "Rigs/bad.json");
        // One mistake gives exactly one error, so a bad field must not set off further messages
        // about its parent or its neighbours.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        // The text is printed on failure, and the log may then be empty, hence the test before
        // taking its first line.
        EXPECT_TRUE(log.Contains(c.message)) << (log.lines().empty() ? "" : log.lines()[0].text);
        RigDescription defaults = RigDescription::Default();
        EXPECT_FLOAT_EQ(rig.scale, defaults.scale);
        EXPECT_EQ(rig.bodyShape, defaults.bodyShape);
        EXPECT_EQ(rig.weapon, defaults.weapon);
        EXPECT_EQ(rig.palette.body, defaults.palette.body);
        EXPECT_EQ(rig.accessories, 0u);
        // The refused "fly" clip must not have been added, and a bad "idle" entry must not remove
        // the default one.
        EXPECT_EQ(rig.clips.size(), defaults.clips.size());
        EXPECT_FLOAT_EQ(rig.FindClip("idle")->length, 1.f);
    }
}

class RigLibraryTest : public EngineTest {
protected:
    StorageTempDir assets;
    // Points Resources at this test's own folder, so rigs come from the files it puts there and
    // not from the shipped assets.
    void SetUp() override { Resources::SetAssetsRoot(assets.path()); }
    void TearDown() override {
        // The engine goes down while the assets root still names the test's folder. The root is
        // reset after that, before the fixture and its folder are destroyed.
        EngineTest::TearDown();
        Resources::SetAssetsRoot({});
    }
};

TEST_F(RigLibraryTest, BrokenOrMissingFilesGiveTheDefaultRigAndAnErrorNamingTheFile) {
    assets.Put("Rigs/broken.json", "{ \"name\": \"broken\", ");
    // Valid JSON with the wrong top level: it gets past the parser and is refused by the rig
    // reader, so its message differs from that of a truncated or absent file.
    assets.Put("Rigs/list.json", "[1, 2]");
    for (auto [kind, message] :
         {std::tuple{"broken", "Rig Rigs/broken.json: missing or not valid JSON; using the default rig"},
          std::tuple{"absent", "Rig Rigs/absent.json: missing or not valid JSON"},
          std::tuple{"list", "Rig Rigs/list.json: document is not a JSON object"}}) {
        SCOPED_TRACE(kind);
        LogCapture log;
        auto rig = RigLibrary::Get(kind);
        // Callers get a usable rig even when the file fails, so they need no null check for these
        // cases.
        ASSERT_NE(rig, nullptr);
        EXPECT_TRUE(log.Contains(message));
        EXPECT_EQ(rig->clips.size(), RigDescription::Default().clips.size());
        EXPECT_EQ(rig->weapon, RigWeapon::None);
    }
}

TEST_F(RigLibraryTest, RigsAreReadOnceAndShared) {
    assets.Put("Rigs/imp.json", R"({"name": "imp", "scale": 0.5})");
    auto a = RigLibrary::Get("imp");
    // Replaces the file with a scale of 3 while the rig is cached. The next Get must still give
    // 0.5 and the same object, which shows that the file was not read again.
    assets.Put("Rigs/imp.json", R"({"name": "imp", "scale": 3})");
    auto b = RigLibrary::Get("imp");
    EXPECT_EQ(a, b);
    EXPECT_FLOAT_EQ(b->scale, 0.5f);
    Engine::Engine::Shutdown();  // the cache goes with the engine
    EXPECT_FLOAT_EQ(RigLibrary::Get("imp")->scale, 3.f);
}

// The shipped rigs read cleanly and each looks different from the others.
TEST(SkeletonShippedRigsTest, ParseWithoutErrorsAndDifferInLook) {
    std::filesystem::path dir = std::filesystem::path(MV_SOURCE_DIR) / "assets" / "Rigs";
    // What counts as a look: weapon, body shape, head shape, accessories and the red channel of
    // the body colour. Two rigs that differ in nothing else, such as in skin colour or size, would
    // count as the same.
    std::set<std::tuple<int, int, int, std::uint32_t, float>> looks;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::string text = StorageTempDir::Read(entry.path());
        // With exceptions off, bad JSON comes back as a discarded value, so the test can fail with
        // the file name in its trace.
        auto doc = nlohmann::json::parse(text, nullptr, false);
        ASSERT_FALSE(doc.is_discarded());
        LogCapture log;
        RigDescription rig = RigDescription::FromJson(doc, entry.path().filename().string());
        // The message is built only when the check fails, and then the log has at least one line,
        // so taking the first is valid.
        EXPECT_EQ(log.lines().size(), 0u) << log.lines()[0].text;
        // Rigs are looked up by file name but logged by their own name, so the two have to agree.
        EXPECT_EQ(rig.name, entry.path().stem().string());
        looks.insert(
            {int(rig.weapon), int(rig.bodyShape), int(rig.headShape), rig.accessories, rig.palette.body.r});
        ++count;
    }
    // Without a minimum, an empty folder would pass, as zero looks equals zero files.
    EXPECT_GE(count, 4);
    // The set drops duplicates, so a smaller size means that at least two rigs look alike.
    EXPECT_EQ(int(looks.size()), count);
}

}  // namespace
