#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/synth/RecipeParser.h"

using Engine::RecipeParser;
using nlohmann::json;

namespace {

// A one-shot of `layers` sine layers, each a chord of `voices` frequencies.
json OneShot(int layers, int voices) {
    json chord = json::array();
    for (int i = 0; i < voices; ++i) chord.push_back(220 + i);
    json list = json::array();
    for (int i = 0; i < layers; ++i) list.push_back({{"wave", "sine"}, {"frequency", chord}});
    return {{"duration", 0.5}, {"layers", list}};
}

// A loop of `tracks` tracks whose one step plays `notes` notes at once.
json Loop(int tracks, int notes) {
    std::string step = "C4";
    for (int i = 1; i < notes; ++i) step += "+E4";
    json list = json::array();
    for (int i = 0; i < tracks; ++i)
        list.push_back({{"instrument", {{"wave", "square"}, {"frequency", "C4"}}}, {"pattern", step + " -"}});
    return {{"sequence", {{"bpm", 120}, {"tracks", list}}}};
}

}  // namespace

// Each voice is synthesised sample by sample, so counts are capped like lengths: a recipe past a cap
// fails at once, naming the member, instead of holding start-up.
TEST(RecipeParserTest, ChordsLayersAndTracksAreCapped) {
    struct Case {
        const char* name;
        json recipe;
        const char* error;  // empty: parses
    } cases[] = {
        {"an 8-note chord", OneShot(1, 8), ""},
        {"a 9-note chord", OneShot(1, 9), "layers[0].frequency: a chord has at most 8 notes"},
        {"a 2,000-note chord", OneShot(1, 2000), "layers[0].frequency: a chord has at most 8 notes"},
        {"16 layers", OneShot(16, 1), ""},
        {"17 layers", OneShot(17, 1), "layers: at most 16 layers"},
        {"an 8-note step", Loop(1, 8), ""},
        {"a 9-note step", Loop(1, 9),
         "sequence.tracks[0].pattern: step 1 \"C4+E4+E4+E4+E4+E4+E4+E4+E4\": a chord has at most 8 notes"},
        {"16 tracks", Loop(16, 1), ""},
        {"17 tracks", Loop(17, 1), "sequence.tracks: at most 16 tracks"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto recipe = RecipeParser::Parse(c.recipe, error);
        if (*c.error == '\0') {
            EXPECT_TRUE(recipe) << c.name << ": " << error;
        } else {
            EXPECT_FALSE(recipe) << c.name;
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.name << ": " << error;
        }
    }
}
