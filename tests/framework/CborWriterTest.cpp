/*
 * Checks that CborWriter::Write, which goes straight from a record to bytes, matches the longer
 * route of FieldCodec::Encode followed by nlohmann's to_cbor. Both routes learn the fields from
 * the record's Fields template, and a table of small changes to a default Record covers the
 * encoding's edge cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "framework/data/CborWriter.h"
#include "framework/data/FieldCodec.h"
#include "framework/data/SavedEngineTypes.h"

using namespace Quorix::Framework;

namespace FrameworkTests {
namespace {

// High is above 23, the largest value CBOR fits into an item's first byte, so it needs a second
// one.
enum class Tier : std::uint8_t { Low = 0, High = 200 };

struct Slot {
    int level = 0;
    std::optional<std::string> tag;
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("tag", tag);
    }
};

// Fields listed out of name order, every supported kind among them.
struct Record {
    std::int64_t z = 0;
    double a = 0;
    float mid = 0;
    unsigned int u = 0;
    bool flag = false;
    Tier tier = Tier::Low;
    std::string text;
    std::optional<int> absent;
    std::vector<std::optional<Slot>> slots;
    std::map<std::string, int> counters;
    std::map<int, Slot> byId;
    std::unordered_map<std::string, double> loose;
    std::vector<bool> bits;
    Engine::Vector2 at{};
    template <class V>
    void Fields(V& v) {
        v("z", z);
        v("a", a);
        v("mid", mid);
        // nlohmann::json keeps object keys sorted by byte value, so "Tier" and "_u" come before
        // the lowercase names although they are listed after "z". The writer has to produce that
        // order too.
        v("_u", u);
        v.Require("flag", flag);
        v("Tier", tier);
        v("text", text);
        v("absent", absent);
        v("slots", slots);
        v("counters", counters);
        v("byId", byId);
        v("loose", loose);
        v("bits", bits);
        v("at", at);
    }
};

// The bytes must be the ones the JSON route writes, or files written before would read differently.
TEST(CborWriterTest, WritesTheSameBytesAsTheJsonRoute) {
    struct Case {
        const char* name;
        std::function<void(Record&)> set;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The integers sit at CBOR's size steps: 24 needs one extra byte, 256 two, 65536 four and 2^40
    // eight. A negative n is stored as -1 - n, so -24 becomes 23 and still fits the first byte,
    // while -25 becomes 24 and does not. 2.5 survives a round trip through float and takes the
    // 32-bit form; 0.1 does not and stays 64-bit.
    const Case cases[] = {
        {"defaults", [](Record&) {}},
        {"integer widths", [](Record& r) { r.z = 24, r.u = 0xffffffffu; }},
        {"16 and 32 bit", [](Record& r) { r.z = 256, r.u = 65536; }},
        {"64 bit", [](Record& r) { r.z = std::int64_t(1) << 40; }},
        {"negatives", [](Record& r) { r.z = -24, r.a = -0.0; }},
        {"negative widths", [](Record& r) { r.z = -25; }},
        {"most negative", [](Record& r) { r.z = std::numeric_limits<std::int64_t>::min(); }},
        {"float that fits in 32 bits", [](Record& r) { r.a = 2.5, r.mid = 12.5f; }},
        {"double that does not", [](Record& r) { r.a = 0.1, r.mid = 1e-30f; }},
        {"beyond float range", [](Record& r) { r.a = 1e300; }},
        {"nan and infinities", [=](Record& r) { r.a = nan, r.mid = float(-inf); }},
        {"positive infinity", [=](Record& r) { r.a = inf; }},
        {"enum beyond 23", [](Record& r) { r.tier = Tier::High; }},
        {"text lengths", [](Record& r) { r.text = std::string(300, 'x'); }},
        {"text with nul and utf-8", [](Record& r) { r.text = std::string("a\0b\xc3\xa9", 5); }},
        {"optional present", [](Record& r) { r.absent = -7, r.flag = true; }},
        {"list with gaps", [](Record& r) { r.slots = {Slot{3, "x"}, std::nullopt, Slot{}}; }},
        {"long list", [](Record& r) { r.bits.assign(30, true); }},
        {"text map", [](Record& r) { r.counters = {{"b", 1}, {"a", 2}, {"", 3}, {"B", 4}}; }},
        {"keyed pairs", [](Record& r) { r.byId = {{-1, Slot{1, {}}}, {40, Slot{}}}; }},
        {"unordered text map", [](Record& r) { r.loose = {{"q", 1.5}, {"c", 2}, {"k", 3}}; }},
        {"engine value", [](Record& r) { r.at = {1.5f, -2.f}; }},
    };
    for (const Case& c : cases) {
        // A fresh record for each case keeps one row's changes out of the next.
        Record record;
        c.set(record);
        std::vector<std::uint8_t> expected = nlohmann::json::to_cbor(FieldCodec::Encode(record));
        // Starts non-empty, so a Write that appended instead of replacing the contents would fail.
        std::string bytes = "left over";
        CborWriter::Write(record, bytes);
        // Comparing bytes rather than decoded values makes the NaN row usable, as NaN never equals
        // itself, and catches a lost sign on -0.0, which equals 0.0 as a number.
        EXPECT_EQ(std::string(expected.begin(), expected.end()), bytes) << c.name;
    }
}

}  // namespace
}  // namespace FrameworkTests
