/*
 * Turns a JSON recipe into a checked SoundRecipe. Parse wraps the document in a Node, and the
 * helper functions descend through child Nodes, which carry their path so that a failure can say
 * where it happened. A failed check throws ParseError; Parse catches it, along with the JSON
 * library's own exceptions, and returns an error text and nullopt, so a half-read recipe never
 * gets out. DeclaredLength stands apart: it looks at the raw document without Nodes and replaces
 * unusable values with defaults instead of reporting them.
 */
#include "engine/audio/synth/RecipeParser.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <stdexcept>
#include <string_view>

#include "engine/audio/synth/NoteName.h"

namespace Engine {
namespace {

using nlohmann::json;
using Recipe = SoundRecipe;

constexpr float kFallbackLength = 0.1f;
// Keeps a typo such as 600 instead of 0.6 from allocating minutes of samples.
constexpr double kMaxLength = 60.0;
// Every voice is rendered sample by sample, so counts are capped as lengths are: a chord of 2,000
// notes held start-up for half a minute. Per chord (a layer's frequencies, a pattern step's notes),
// and layers per one-shot or tracks per sequence.
constexpr std::size_t kMaxChordVoices = 8;
constexpr std::size_t kMaxLayers = 16;

// Thrown by Node::Fail and caught in Parse, so callers of the parser see only the error text.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A member of the document with its path, for messages.
class Node {
public:
    // Refers to the JSON value without copying it, so the document must outlive the Node. The path
    // is owned, because it is built anew for each child.
    Node(const json& value, std::string path) : _value(value), _path(std::move(path)) {}

    const json& value() const { return _value; }
    [[noreturn]] void Fail(std::string_view what) const {
        throw ParseError((_path.empty() ? std::string("recipe") : _path) + ": " + std::string(what));
    }

    // Comes first in the reader of each object: it settles the type, and a misspelt optional
    // member would otherwise look just like an absent one and silently take its default.
    void ExpectObject(std::initializer_list<std::string_view> members) const {
        if (!_value.is_object()) Fail("expected an object");
        for (const auto& [key, unused] : _value.items()) {
            bool known = false;
            for (std::string_view m : members) known = known || key == m;
            if (!known) Fail("unknown member \"" + key + "\"");
        }
    }
    bool Has(const char* key) const { return _value.contains(key); }
    // A missing key makes at() throw the JSON library's exception, which knows nothing of _path.
    // Callers therefore test Has first and report a missing member through Fail.
    Node operator[](const char* key) const { return {_value.at(key), Join(key)}; }
    Node operator[](std::size_t i) const { return {_value.at(i), _path + "[" + std::to_string(i) + "]"}; }

    float Number(float lo, float hi) const {
        if (!_value.is_number()) Fail("expected a number");
        double v = _value.get<double>();
        // NaN compares false with both bounds, so isfinite has to catch it. The test is made on
        // the double, before the value is narrowed to float.
        if (!std::isfinite(v) || v < lo || v > hi)
            Fail("must be between " + Format(lo) + " and " + Format(hi));
        return float(v);
    }
    int Integer(int lo, int hi) const {
        if (!_value.is_number_integer()) Fail("expected a whole number");
        // Read as 64 bits so that 4294967300 fails the range check instead of wrapping to 4 as an
        // int. A value written as 4.0 has already been refused, since the JSON library stores it
        // as a floating-point number.
        auto v = _value.get<std::int64_t>();
        if (v < lo || v > hi) Fail("must be between " + std::to_string(lo) + " and " + std::to_string(hi));
        return int(v);
    }
    // The reference points into the document, not into this Node, so it stays valid after a
    // temporary such as node["curve"] is gone.
    const std::string& String() const {
        if (!_value.is_string()) Fail("expected a string");
        return _value.get_ref<const std::string&>();
    }
    // Hz, or a note name.
    float Frequency() const {
        if (_value.is_string()) {
            // Note names need no range check: the lowest and highest, "Cb-1" and "B#9", are about
            // 7.7 and 16744 Hz, within the limits for plain numbers below.
            if (std::optional<float> f = NoteName::Frequency(String())) return *f;
            Fail("\"" + String() + "\" is not a note name");
        }
        return Number(1.f, 20000.f);
    }

    float Number(const char* key, float fallback, float lo, float hi) const {
        return Has(key) ? (*this)[key].Number(lo, hi) : fallback;
    }

private:
    // The root's path is empty, so top-level members get no leading dot: "layers", then
    // "layers[1]", then "layers[1].envelope".
    std::string Join(const char* key) const { return _path.empty() ? key : _path + "." + key; }
    // std::to_string writes six decimals, so 0.5 arrives as "0.500000" and is cut to "0.5". For
    // 20000 the trimming stops at the point, which keeps the number's own zeros, and the point is
    // then dropped.
    static std::string Format(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }

    const json& _value;
    std::string _path;
};

Recipe::Wave ParseWave(const Node& node) {
    const std::string& name = node.String();
    if (name == "sine") return Recipe::Wave::Sine;
    if (name == "square") return Recipe::Wave::Square;
    if (name == "triangle") return Recipe::Wave::Triangle;
    if (name == "saw") return Recipe::Wave::Saw;
    if (name == "noise") return Recipe::Wave::Noise;
    node.Fail("unknown wave \"" + name + "\" (sine, square, triangle, saw or noise)");
}

// Each member passes the struct's own value as its fallback, so the defaults are kept in
// SoundRecipe alone.
Recipe::Envelope ParseEnvelope(const Node& node) {
    node.ExpectObject({"attack", "decay", "sustain", "release"});
    Recipe::Envelope e;
    e.attack = node.Number("attack", e.attack, 0.f, 60.f);
    e.decay = node.Number("decay", e.decay, 0.f, 60.f);
    e.sustain = node.Number("sustain", e.sustain, 0.f, 1.f);
    e.release = node.Number("release", e.release, 0.f, 60.f);
    return e;
}

// Reads one-shot layers and track instruments alike. The order matters: the wave decides whether a
// missing frequency is allowed, and the sweep is stored relative to the first frequency, so both
// must be known before it.
Recipe::Layer ParseLayer(const Node& node) {
    node.ExpectObject({"wave", "frequency", "sweep", "envelope", "vibrato", "volume", "start", "length", "duty",
                       "lowpass", "highpass"});
    Recipe::Layer layer;
    if (node.Has("wave")) layer.wave = ParseWave(node["wave"]);
    if (node.Has("frequency")) {
        Node f = node["frequency"];
        if (f.value().is_array()) {
            if (f.value().empty()) f.Fail("a chord needs at least one frequency");
            if (f.value().size() > kMaxChordVoices)
                f.Fail("a chord has at most " + std::to_string(kMaxChordVoices) + " notes");
            for (std::size_t i = 0; i < f.value().size(); ++i) layer.frequencies.push_back(f[i].Frequency());
        } else {
            layer.frequencies.push_back(f.Frequency());
        }
    } else if (layer.wave != Recipe::Wave::Noise) {
        node.Fail("missing \"frequency\"");
    }
    if (node.Has("sweep")) {
        Node sweep = node["sweep"];
        sweep.ExpectObject({"to", "curve"});
        // Only noise can get here without a frequency. The ratio below needs a first entry to
        // divide by.
        if (layer.frequencies.empty()) sweep.Fail("white noise has no pitch to sweep");
        if (!sweep.Has("to")) sweep.Fail("missing \"to\"");
        // One ratio serves the whole chord, which keeps its intervals: [440, 550] swept to 880
        // gives 2, so the notes end at 880 and 1100 Hz. In a sequence the same ratio applies to
        // the pitch of each step.
        layer.sweepRatio = sweep["to"].Frequency() / layer.frequencies.front();
        if (sweep.Has("curve")) {
            const std::string& curve = sweep["curve"].String();
            if (curve == "linear") layer.sweepCurve = Recipe::Curve::Linear;
            else if (curve != "exponential") sweep["curve"].Fail("unknown curve \"" + curve + "\" (linear or exponential)");
        }
    }
    if (node.Has("envelope")) layer.envelope = ParseEnvelope(node["envelope"]);
    if (node.Has("vibrato")) {
        Node vib = node["vibrato"];
        vib.ExpectObject({"rate", "depth"});
        layer.vibrato.rate = vib.Number("rate", layer.vibrato.rate, 0.f, 100.f);
        // Falls back to half a semitone rather than the struct's 0, which means no vibrato, so an
        // object that names only a rate still has an effect.
        layer.vibrato.depth = vib.Number("depth", 0.5f, 0.f, 24.f);
    }
    layer.volume = node.Number("volume", layer.volume, 0.f, 4.f);
    layer.start = node.Number("start", layer.start, 0.f, float(kMaxLength));
    layer.length = node.Number("length", layer.length, 0.f, float(kMaxLength));
    // Stays clear of 0 and 1, where a square wave would lose its low or high part.
    layer.duty = node.Number("duty", layer.duty, 0.01f, 0.99f);
    layer.lowpass = node.Number("lowpass", layer.lowpass, 0.f, 20000.f);
    layer.highpass = node.Number("highpass", layer.highpass, 0.f, 20000.f);
    return layer;
}

std::vector<Recipe::Step> ParsePattern(const Node& node) {
    std::vector<Recipe::Step> steps;
    const std::string& text = node.String();
    std::size_t pos = 0;
    while (pos < text.size()) {
        // The bar sign is skipped exactly like white space, so "C4|E4" is two steps and bars need
        // not be of equal length.
        std::size_t begin = text.find_first_not_of(" \t\r\n|", pos);
        if (begin == std::string::npos) break;
        std::size_t end = text.find_first_of(" \t\r\n|", begin);
        if (end == std::string::npos) end = text.size();
        std::string_view token(text.data() + begin, end - begin);
        pos = end;

        Recipe::Step step;
        const std::string where = "step " + std::to_string(steps.size() + 1) + " \"" + std::string(token) + "\"";
        if (token == "-") {
            step.kind = Recipe::Step::Kind::Rest;
        } else if (token == "=") {
            // A hold may follow a note or another hold, so a run of them leads back to a note. A
            // pattern cannot open with "=", not even to carry on the last note of its previous
            // repeat.
            if (steps.empty() || steps.back().kind == Recipe::Step::Kind::Rest) node.Fail(where + ": nothing to hold");
            step.kind = Recipe::Step::Kind::Hold;
        } else {
            step.kind = Recipe::Step::Kind::Note;
            if (token != "x") {
                // The <= makes a trailing plus an error: in "C4+" the next piece begins at 3, the
                // token's size, and is empty, which NoteName refuses. Without a trailing plus, b
                // ends one past the size and the loop stops.
                for (std::size_t b = 0; b <= token.size();) {
                    std::size_t plus = token.find('+', b);
                    if (plus == std::string_view::npos) plus = token.size();
                    std::optional<float> f = NoteName::Frequency(token.substr(b, plus - b));
                    if (!f) node.Fail(where + ": not a note, \"x\", \"-\" or \"=\"");
                    if (step.frequencies.size() == kMaxChordVoices)
                        node.Fail(where + ": a chord has at most " + std::to_string(kMaxChordVoices) + " notes");
                    step.frequencies.push_back(*f);
                    b = plus + 1;
                }
            }
        }
        steps.push_back(std::move(step));
    }
    // Reached by text made only of separators too. RenderSequence takes step numbers modulo the
    // pattern's length, which therefore must not be 0.
    if (steps.empty()) node.Fail("empty pattern");
    return steps;
}

Recipe::Sequence ParseSequence(const Node& node) {
    node.ExpectObject({"bpm", "stepsPerBeat", "loopSteps", "tracks"});
    Recipe::Sequence seq;
    if (!node.Has("bpm")) node.Fail("missing \"bpm\"");
    seq.bpm = node["bpm"].Number(20.f, 400.f);
    if (node.Has("stepsPerBeat")) seq.stepsPerBeat = node["stepsPerBeat"].Integer(1, 16);
    // Has is tested first because the subscript throws on a missing key. All three cases share one
    // message.
    if (!node.Has("tracks") || !node["tracks"].value().is_array() || node["tracks"].value().empty())
        node.Fail("\"tracks\" must be a non-empty array");
    Node tracks = node["tracks"];
    if (tracks.value().size() > kMaxLayers) tracks.Fail("at most " + std::to_string(kMaxLayers) + " tracks");
    for (std::size_t i = 0; i < tracks.value().size(); ++i) {
        Node t = tracks[i];
        t.ExpectObject({"instrument", "pattern", "gate"});
        if (!t.Has("instrument")) t.Fail("missing \"instrument\"");
        if (!t.Has("pattern")) t.Fail("missing \"pattern\"");
        Recipe::Track track;
        track.instrument = ParseLayer(t["instrument"]);
        track.steps = ParsePattern(t["pattern"]);
        track.gate = t.Number("gate", track.gate, 0.05f, 1.f);
        if (track.instrument.frequencies.empty() && track.instrument.wave != Recipe::Wave::Noise)
            t.Fail("an instrument needs a frequency");
        for (const Recipe::Step& s : track.steps)
            if (s.kind == Recipe::Step::Kind::Note && s.frequencies.empty() && track.instrument.frequencies.empty() &&
                track.instrument.wave != Recipe::Wave::Noise)
                t.Fail("\"x\" needs an instrument frequency");
        // By default the loop is as long as the longest pattern, and shorter ones repeat: with
        // patterns of 16 and 4 steps, the second plays four times.
        seq.loopSteps = std::max(seq.loopSteps, int(track.steps.size()));
        seq.tracks.push_back(std::move(track));
    }
    // An explicit count replaces the longest pattern's length even when it is smaller; steps
    // beyond it are then not played.
    if (node.Has("loopSteps")) seq.loopSteps = node["loopSteps"].Integer(1, 4096);
    // Checked once loopSteps is final. At 120 bpm and 4 steps per beat a step lasts 0.125 s, so
    // 480 steps make exactly 60 s and still pass.
    if (seq.lengthSeconds() > kMaxLength) node.Fail("the loop is longer than 60 s");
    return seq;
}

}  // namespace

// Writes `error` only on failure, so a caller that reuses the string has to clear it beforehand,
// as SoundSynth::FromJson does.
std::optional<SoundRecipe> RecipeParser::Parse(const json& doc, std::string& error) {
    try {
        Node root(doc, "");
        root.ExpectObject({"duration", "sampleRate", "volume", "seed", "layers", "sequence"});
        SoundRecipe recipe;
        if (root.Has("sampleRate")) recipe.sampleRate = root["sampleRate"].Integer(8000, 192000);
        recipe.volume = root.Number("volume", recipe.volume, 0.f, 4.f);
        if (root.Has("seed")) recipe.seed = std::uint32_t(root["seed"].Integer(0, 0x7fffffff));
        // Equal answers mean that both members are present or both are absent, and either is
        // refused.
        if (root.Has("layers") == root.Has("sequence")) root.Fail("needs either \"layers\" or \"sequence\"");
        if (root.Has("sequence")) {
            if (root.Has("duration")) root.Fail("a sequence takes its length from its steps, not \"duration\"");
            recipe.sequence = ParseSequence(root["sequence"]);
            // Fills in duration for sequences as well, so it holds the length of either kind of
            // recipe.
            recipe.duration = float(recipe.sequence->lengthSeconds());
        } else {
            if (!root.Has("duration")) root.Fail("missing \"duration\"");
            // Even the shortest duration at the lowest sample rate, 8000 Hz, comes to 8 samples,
            // so a one-shot is never empty.
            recipe.duration = root["duration"].Number(0.001f, float(kMaxLength));
            Node layers = root["layers"];
            if (!layers.value().is_array() || layers.value().empty()) layers.Fail("expected a non-empty array");
            if (layers.value().size() > kMaxLayers) layers.Fail("at most " + std::to_string(kMaxLayers) + " layers");
            for (std::size_t i = 0; i < layers.value().size(); ++i) recipe.layers.push_back(ParseLayer(layers[i]));
        }
        return recipe;
    } catch (const ParseError& e) {
        error = e.what();
    } catch (const json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

// Works on documents that Parse has refused, so it assumes nothing about them and tests each type
// before reading a value.
float RecipeParser::DeclaredLength(const json& doc) {
    if (!doc.is_object()) return kFallbackLength;
    auto positive = [](const json& v, double max) { return v.is_number() && v.get<double>() > 0.0 && v.get<double>() <= max; };
    if (auto d = doc.find("duration"); d != doc.end() && positive(*d, kMaxLength)) return d->get<float>();
    if (auto s = doc.find("sequence"); s != doc.end() && s->is_object()) {
        auto bpm = s->find("bpm"), steps = s->find("loopSteps"), perBeat = s->find("stepsPerBeat");
        // An unusable stepsPerBeat counts as absent and becomes 4, the default in
        // SoundRecipe::Sequence.
        double spb = perBeat != s->end() && positive(*perBeat, 16) ? perBeat->get<double>() : 4.0;
        // Only a written loopSteps is used. A sequence that leaves its length to its patterns gets
        // the fallback, since patterns are not read here.
        if (bpm != s->end() && positive(*bpm, 400) && steps != s->end() && positive(*steps, 4096)) {
            // For example, 64 steps at 120 bpm and 4 steps per beat last 60 / 480 * 64 = 8 s.
            double length = 60.0 / (bpm->get<double>() * spb) * steps->get<double>();
            if (length <= kMaxLength) return float(length);
        }
    }
    return kFallbackLength;
}

}  // namespace Engine
