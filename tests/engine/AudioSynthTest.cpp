/*
 * Renders JSON recipes with SoundSynth::FromJson and measures the samples: sign changes over a
 * stretch of time give the pitch, and the largest magnitude gives the loudness. Small builders
 * make the recipes, either as layers over a duration or as a sequence of step patterns. Recipes
 * with mistakes must still yield a clip, a silent one, along with an error that names the place.
 * The remaining cases cover note names and the formats AudioClip accepts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/NoteName.h"
#include "engine/audio/synth/SoundSynth.h"

using namespace Engine;
using nlohmann::json;

namespace {

// For recipes that should succeed, where the error stays empty. EXPECT does not stop the test, so
// the clip is returned even when an error was reported.
std::shared_ptr<const AudioClip> Synth(const json& recipe) {
    std::string error;
    auto clip = SoundSynth::FromJson(recipe, "test", error);
    EXPECT_EQ(error, "");
    return clip;
}

// Sign changes between consecutive samples of [from, to) seconds.
int ZeroCrossings(const AudioClip& clip, double from, double to) {
    auto data = clip.data();
    // Seconds become sample indices: at 8 kHz, 0.25 to 0.375 s is samples 2000 to 3000. This fits
    // mono clips, where one sample is one frame. The end is cut to the data, and a window starting
    // past it is empty and counts 0.
    std::size_t a = std::size_t(from * clip.frequency()), b = std::min(data.size(), std::size_t(to * clip.frequency()));
    int crossings = 0;
    // Starting at a + 1 keeps both samples of a pair inside the window. A sample of exactly 0
    // counts as positive, so silence has no crossings.
    for (std::size_t i = a + 1; i < b; ++i)
        if ((data[i - 1] < 0.f) != (data[i] < 0.f)) ++crossings;
    return crossings;
}

// Takes magnitudes, so a negative half-wave counts as much as a positive one. An empty window
// gives 0, the same as silence.
float Peak(const AudioClip& clip, double from, double to) {
    auto data = clip.data();
    std::size_t a = std::size_t(from * clip.frequency()), b = std::min(data.size(), std::size_t(to * clip.frequency()));
    float peak = 0.f;
    for (std::size_t i = a; i < b; ++i) peak = std::max(peak, std::fabs(data[i]));
    return peak;
}

json Tone(const char* wave, json frequency, double duration = 1.0) {
    // Frequency is passed as JSON because a recipe takes a number or a note name. Zero attack and
    // release keep the tone at full level to both ends, so fades do not disturb the measurements.
    // The extra pair of braces makes "layers" an array holding one object.
    return {{"duration", duration},
            {"layers", {{{"wave", wave}, {"frequency", frequency}, {"envelope", {{"attack", 0.0}, {"release", 0.0}}}}}}};
}

TEST(AudioSynthTest, LengthIsDurationTimesSampleRate) {
    struct Case {
        double duration;
        int rate;
        int samples;
    };
    for (Case c : {Case{0.25, 44100, 11025}, Case{1.0, 22050, 22050}, Case{0.1, 8000, 800}}) {
        json recipe = Tone("sine", 440, c.duration);
        // Set at the top level of the recipe, beside the duration: 0.25 s at 44100 Hz gives 11025
        // samples.
        recipe["sampleRate"] = c.rate;
        auto clip = Synth(recipe);
        EXPECT_EQ(clip->samples(), c.samples);
        EXPECT_EQ(clip->frequency(), c.rate);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_NEAR(clip->length(), c.duration, 1e-6);
    }
}

TEST(AudioSynthTest, EveryShapeHasItsPitch) {
    // The tolerance of 3 allows for crossings that fall on the edges of the window. No volume is
    // given, so the peak also shows that the default is near full.
    for (const char* wave : {"sine", "square", "triangle", "saw"}) {
        SCOPED_TRACE(wave);
        auto clip = Synth(Tone(wave, 440));
        // Two zero crossings per period.
        EXPECT_NEAR(ZeroCrossings(*clip, 0.0, 1.0), 880, 3);
        EXPECT_GT(Peak(*clip, 0.0, 1.0), 0.9f);
    }
    // A3 is 220 Hz, an octave below A4, so half as many crossings as above.
    EXPECT_NEAR(ZeroCrossings(*Synth(Tone("sine", "A3")), 0.0, 1.0), 440, 3);
}

TEST(AudioSynthTest, EnvelopeRisesFromSilenceAndReleasesToSilence) {
    // A square wave stays at its extremes, so its peak traces the envelope directly. The attack
    // ends at 0.05 s, the decay at 0.15 s, and the release fills the last 0.1 s from 0.4 s. The
    // sustain level is a share of the volume: 0.5 * 0.8 = 0.4.
    json recipe = {{"duration", 0.5},
                   {"layers",
                    {{{"wave", "square"},
                      {"frequency", 220},
                      {"volume", 0.8},
                      {"envelope", {{"attack", 0.05}, {"decay", 0.1}, {"sustain", 0.5}, {"release", 0.1}}}}}}};
    auto clip = Synth(recipe);
    auto data = clip->data();
    EXPECT_EQ(data.front(), 0.f);
    EXPECT_LT(Peak(*clip, 0.0, 0.005), 0.8f * 0.11f);  // a tenth of the way up the attack
    EXPECT_NEAR(Peak(*clip, 0.045, 0.055), 0.8f, 0.03f);  // top of the attack
    EXPECT_NEAR(Peak(*clip, 0.2, 0.35), 0.4f, 0.01f);     // sustain
    // The last sample lies one step before the end of the release, so it is near zero but need not
    // be exactly zero.
    EXPECT_LT(std::fabs(data.back()), 0.001f);
}

TEST(AudioSynthTest, SweepFollowsItsCurve) {
    struct Case {
        const char* curve;
        int midCrossings;  // over 0.1 s around the middle: 2 * frequency * 0.1
    };
    // 200 -> 800 Hz: the exponential middle is 400 Hz, the linear one 500 Hz.
    for (Case c : {Case{"exponential", 80}, Case{"linear", 100}}) {
        SCOPED_TRACE(c.curve);
        json recipe = Tone("sine", 200);
        // Added to the only layer of the tone. With no length given, the sweep spans the whole
        // second.
        recipe["layers"][0]["sweep"] = {{"to", 800}, {"curve", c.curve}};
        auto clip = Synth(recipe);
        // Both curves share their end points: about 20 crossings in the first 0.05 s and 80 in the
        // last. The tolerance of 4 covers the pitch moving within the window.
        EXPECT_NEAR(ZeroCrossings(*clip, 0.0, 0.05), 2 * 200 * 0.05, 4);
        EXPECT_NEAR(ZeroCrossings(*clip, 0.45, 0.55), c.midCrossings, 4);
        EXPECT_NEAR(ZeroCrossings(*clip, 0.95, 1.0), 2 * 800 * 0.05, 4);
    }
}

TEST(AudioSynthTest, ChordStaysWithinItsVolumeAndLayersStartOnTime) {
    json recipe = {{"duration", 1.0},
                   {"layers",
                    {{{"wave", "sine"}, {"frequency", {"C4", "E4", "G4"}}, {"volume", 0.6}, {"length", 0.5}},
                     {{"wave", "noise"}, {"start", 0.7}, {"volume", 0.3}}}}};
    auto clip = Synth(recipe);
    // Three notes at 0.6 each could add up to 1.8, so the bound shows that the volume belongs to
    // the whole chord.
    EXPECT_LE(Peak(*clip, 0.0, 0.5), 0.6f);
    EXPECT_GT(Peak(*clip, 0.0, 0.5), 0.3f);
    // Exactly zero between the layers: the chord's release has to finish inside its 0.5 s length
    // instead of trailing past it.
    EXPECT_EQ(Peak(*clip, 0.5, 0.7), 0.f);
    // Measured from 0.72 s, which leaves the noise 0.02 s to rise after its start at 0.7 s.
    EXPECT_GT(Peak(*clip, 0.72, 1.0), 0.2f);
}

TEST(AudioSynthTest, NoiseIsRepeatableUnderItsSeed) {
    json recipe = {{"duration", 0.1}, {"seed", 5}, {"layers", {{{"wave", "noise"}}}}};
    // Rendering twice in a row also shows that no generator state carries over from one call to
    // the next.
    auto a = Synth(recipe), b = Synth(recipe);
    EXPECT_TRUE(std::ranges::equal(a->data(), b->data()));
    recipe["seed"] = 6;
    EXPECT_FALSE(std::ranges::equal(a->data(), Synth(recipe)->data()));
}

// 120 bpm, 4 steps a beat: a step is 0.125 s, 1000 samples at 8 kHz.
json Sequence(json tracks, json loopSteps = nullptr) {
    json seq = {{"bpm", 120}, {"stepsPerBeat", 4}, {"tracks", tracks}};
    // The member is left out, not written as null, so that the synth picks the loop length itself.
    if (!loopSteps.is_null()) seq["loopSteps"] = loopSteps;
    return {{"sampleRate", 8000}, {"sequence", seq}};
}

json Track(const char* pattern) {
    // The A4 is the instrument's own pitch, which the "x" token plays; a note written in the
    // pattern takes its place.
    return {{"instrument", {{"wave", "triangle"}, {"frequency", "A4"}}}, {"pattern", pattern}};
}

TEST(AudioSynthTest, SequenceLoopsItsPatternOverTheLoopLength) {
    // Four steps are 4000 samples and the loop has 16 steps, so the pattern plays four times in
    // 16000 samples. The "=" holds E4 from 0.25 to 0.5 s.
    auto clip = Synth(Sequence({Track("C4 - E4 =")}, 16));
    ASSERT_EQ(clip->samples(), 16000);
    EXPECT_FLOAT_EQ(clip->length(), 2.f);

    auto data = clip->data();
    // Compares the first pass with the three others sample by sample. Exact equality needs each
    // note to start at the same phase in each pass.
    for (std::size_t i = 0; i < 4000; ++i)
        for (std::size_t repeat = 1; repeat < 4; ++repeat)
            ASSERT_EQ(data[i], data[i + repeat * 4000]) << "sample " << i << " of repeat " << repeat;
    EXPECT_GT(Peak(*clip, 0.0, 0.125), 0.5f);    // C4
    EXPECT_EQ(Peak(*clip, 0.125, 0.25), 0.f);    // rest
    EXPECT_GT(Peak(*clip, 0.25, 0.375), 0.5f);   // E4
    EXPECT_GT(Peak(*clip, 0.4, 0.49), 0.5f);     // held through the next step
    // The windows stay 0.01 s inside the note edges, so neither the rest nor the next note is
    // counted. C4 gives about 52 crossings, the held E4 about 152.
    EXPECT_NEAR(ZeroCrossings(*clip, 0.01, 0.11), 2 * 261.63 * 0.1, 3);
    EXPECT_NEAR(ZeroCrossings(*clip, 0.26, 0.49), 2 * 329.63 * 0.23, 3);
}

TEST(AudioSynthTest, LoopLengthDefaultsToTheLongestPattern) {
    // The patterns have 4 and 8 steps; the longer one sets the length, 8 * 0.125 = 1 s.
    auto clip = Synth(Sequence({Track("C4 - - -"), Track("x - x - x - x -")}));
    EXPECT_FLOAT_EQ(clip->length(), 1.f);
    // Shorter than its pattern, a loop cuts it.
    auto cut = Synth(Sequence({Track("C4 - - - E4 - - -")}, 4));
    EXPECT_FLOAT_EQ(cut->length(), 0.5f);
}

TEST(AudioSynthTest, StepTokens) {
    // "x" plays the instrument's pitch (A4); chords join notes with '+'.
    auto own = Synth(Sequence({Track("x")}));
    EXPECT_NEAR(ZeroCrossings(*own, 0.01, 0.11), 88, 3);
    auto chord = Synth(Sequence({Track("A4+A5")}));
    // A4 alone crosses zero 88 times in this window, so more than 100 shows that the A5 is
    // sounding too.
    EXPECT_GT(ZeroCrossings(*chord, 0.01, 0.11), 100);
}

TEST(AudioSynthTest, NoteNames) {
    struct Case {
        const char* name;
        float hz;
    };
    // Sharps and flats may name the same pitch, as A#4 and Bb4 do. Cb4 is the B below C4, so a
    // flat can cross into the octave beneath. C-1 and G9 are MIDI notes 0 and 127.
    for (Case c : {Case{"A4", 440.f}, Case{"A5", 880.f}, Case{"C4", 261.626f}, Case{"A#4", 466.164f},
                   Case{"Bb4", 466.164f}, Case{"Cb4", 246.942f}, Case{"C-1", 8.176f}, Case{"G9", 12543.85f}}) {
        SCOPED_TRACE(c.name);
        std::optional<float> hz = NoteName::Frequency(c.name);
        ASSERT_TRUE(hz.has_value());
        // The tolerance scales with the pitch, 0.044 Hz at A4, far below the 6 % between
        // neighbouring semitones.
        EXPECT_NEAR(*hz, c.hz, c.hz * 1e-4f);
    }
    // Letters must be upper case, the octave is required and trailing text is refused. C10 lies
    // above the top note G9, and Cb-2 below the bottom one.
    for (const char* bad : {"", "A", "H4", "a4", "C10", "C#", "Cb-2", "C4x", "#4", "C+4"})
        EXPECT_FALSE(NoteName::Frequency(bad).has_value()) << bad;
}

// The "what" text also becomes the test's name, so it has to be unique and limited to letters,
// digits and underscores.
struct BadRecipe {
    const char* what;
    const char* recipe;
    const char* message;  // part of the error
    float length;         // of the silent stand-in
};

class AudioBadRecipeTest : public ::testing::TestWithParam<BadRecipe> {};

TEST_P(AudioBadRecipeTest, GivesSilenceOfTheDeclaredLengthAndSaysWhy) {
    std::string error;
    // The recipes must be well-formed JSON, since json::parse throws on broken text before the
    // synth sees it.
    auto clip = SoundSynth::FromJson(json::parse(GetParam().recipe), "bad", error);
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_NEAR(clip->length(), GetParam().length, 1e-4f);
    EXPECT_EQ(clip->name(), "bad");
    // all_of holds for an empty clip too; the length check above is what rules that out.
    EXPECT_TRUE(std::ranges::all_of(clip->data(), [](float s) { return s == 0.f; }));
}

INSTANTIATE_TEST_SUITE_P(
    Recipes, AudioBadRecipeTest,
    ::testing::Values(
        BadRecipe{"NotAnObject", R"([1, 2])", "recipe: expected an object", 0.1f},
        BadRecipe{"DurationType", R"({"duration": "long", "layers": [{"frequency": 440}]})", "duration: expected a number", 0.1f},
        BadRecipe{"FrequencyType", R"({"duration": 0.7, "layers": [{"frequency": true}]})", "layers[0].frequency: expected a number", 0.7f},
        BadRecipe{"Typo", R"({"duration": 0.3, "layers": [{"frequency": 440, "envelope": {"atack": 0.1}}]})",
                  "layers[0].envelope: unknown member \"atack\"", 0.3f},
        BadRecipe{"Wave", R"({"duration": 0.3, "layers": [{"wave": "sawtooth", "frequency": 440}]})", "unknown wave \"sawtooth\"", 0.3f},
        BadRecipe{"NoPitch", R"({"duration": 0.3, "layers": [{"wave": "square"}]})", "layers[0]: missing \"frequency\"", 0.3f},
        BadRecipe{"Range", R"({"duration": 0.3, "layers": [{"frequency": 440, "envelope": {"sustain": 2}}]})",
                  "sustain: must be between 0 and 1", 0.3f},
        BadRecipe{"TooLong", R"({"duration": 600, "layers": [{"frequency": 440}]})", "duration: must be between", 0.1f},
        BadRecipe{"NoLayers", R"({"duration": 0.2, "layers": []})", "layers: expected a non-empty array", 0.2f},
        BadRecipe{"NoteName", R"({"sequence": {"bpm": 120, "loopSteps": 8, "tracks": [{"instrument": {"frequency": 440}, "pattern": "C4 H4"}]}})",
                  "sequence.tracks[0].pattern: step 2 \"H4\"", 1.f},
        BadRecipe{"HoldAfterRest", R"({"sequence": {"bpm": 120, "tracks": [{"instrument": {"frequency": 440}, "pattern": "- ="}]}})",
                  "nothing to hold", 0.1f},
        BadRecipe{"Both", R"({"duration": 1, "layers": [{"frequency": 440}], "sequence": {}})", "either \"layers\" or \"sequence\"", 1.f}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(AudioClipTest, RejectsImpossibleFormats) {
    EXPECT_THROW(AudioClip("c", 3, 44100, {}), std::invalid_argument);
    EXPECT_THROW(AudioClip("c", 1, 100, {}), std::invalid_argument);
    // Three samples cannot be divided into whole stereo frames.
    EXPECT_THROW(AudioClip("c", 2, 44100, {0.f, 0.f, 0.f}), std::invalid_argument);
}

TEST(AudioClipTest, StereoInt16IsScaledAndCountedInFrames) {
    // Scaled by 1/32768: 16384 becomes 0.5 and -32768 becomes exactly -1. Four interleaved values
    // on two channels are two frames, so the length is 2 / 44100 s.
    const std::int16_t pcm[] = {0, 16384, -32768, 32767};
    auto clip = AudioClip::FromInt16("st", 2, 44100, pcm);
    EXPECT_EQ(clip->samples(), 2);
    EXPECT_NEAR(clip->length(), 2.f / 44100.f, 1e-9f);
    EXPECT_EQ(clip->data()[1], 0.5f);
    EXPECT_EQ(clip->data()[2], -1.f);
}

}  // namespace
