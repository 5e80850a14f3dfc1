/*
 * Turns the command line into the fields of LaunchOptions and builds the usage and help texts.
 * Parse walks the arguments once from left to right and stores a value as its flag is read, so a
 * repeated flag keeps the last one. The first bad argument ends the walk with a reason in `error`.
 * Fields set before it stay set, so use the result only when Parse returns true.
 */
#include "engine/core/LaunchOptions.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace Engine {
namespace {

// Reads "540x960" as 540 and 960. Both ends are inclusive: width 90 to 8192, height 160 to 8192.
// The numbers are written before the range is checked, so `w` and `h` count only when this returns
// true.
bool ParseSize(std::string_view v, int& w, int& h) {
    auto x = v.find('x');
    if (x == std::string_view::npos) return false;
    auto a = v.substr(0, x), b = v.substr(x + 1);
    auto r1 = std::from_chars(a.data(), a.data() + a.size(), w);
    auto r2 = std::from_chars(b.data(), b.data() + b.size(), h);
    // from_chars stops quietly at the first character that is not part of the number, so each end
    // pointer must reach the end of its half. That rejects "540x960px" and "540x960x2"; an empty
    // half, as in "x960", fails through `ec`.
    return r1.ec == std::errc{} && r1.ptr == a.data() + a.size() && r2.ec == std::errc{} &&
           r2.ptr == b.data() + b.size() && w >= 90 && h >= 160 && w <= 8192 && h <= 8192;
}

}  // namespace

std::string LaunchOptions::Usage() {
    return "usage: merge-vanguard [--help] [--headless] [--script FILE] [--fixed-dt SECONDS] [--window WxH]\n"
           "                      [--scene NAME] [--seed N] [--data-dir DIR] [--assets DIR] [--arena FILE]\n"
           "                      [--server URL]\n";
}

// The defaults and limits in this text are typed by hand, so change them together with the
// initializers and the kMinFixedDt and kMaxFixedDt constants in LaunchOptions.
std::string LaunchOptions::Help() {
    return Usage() +
           "\n"
           "  --help             show this help and exit\n"
           "  --headless         run without a window or sound, frames at a fixed step as fast as possible\n"
           "  --script FILE      run an automation script (wait, tap, drag, click, key, shot, dump, quit)\n"
           "  --fixed-dt SECONDS frame step of headless runs, 0.001 to 0.1 (default 0.016667)\n"
           "  --window WxH       window size in pixels (default 540x960)\n"
           "  --scene NAME       start in this scene instead of the first one (\"Demo\" shows the engine demo)\n"
           "  --seed N           seed of the game's random generator, to replay a session\n"
           "  --data-dir DIR     folder for saves, preferences and the log (default: XDG data home)\n"
           "  --assets DIR       folder of the shipped assets (default: found beside the executable)\n"
           "  --arena FILE       units the scene \"BattleArena\" stages (JSON: players and enemies, slot and id)\n"
           "  --server URL       the game server to report to and fetch remote values and tables from\n"
           "                     (default: serverUrl of the service configuration; neither: offline)\n";
}

// Fields are not reset first: a flag that is absent leaves its field as it was, which on a fresh
// object is the default.
bool LaunchOptions::Parse(int argc, char** argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
        bool hasInline = false;
        // Splits "--name=value" at the first '=', so "--scene=a=b" gives the scene "a=b".
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInline = true;
        }
        // Yields the inline value if there is one, otherwise the next argument. Advancing the
        // loop's own `i` keeps that argument from being read as a flag on the next pass.
        auto takeValue = [&](std::string_view& out) {
            if (hasInline) {
                out = value;
                return true;
            }
            if (i + 1 >= argc) {
                error = "missing value for " + std::string(arg);
                return false;
            }
            out = argv[++i];
            return true;
        };
        // An empty folder would quietly mean "the default one".
        auto folder = [&](std::string_view dir) {
            if (dir.empty()) error = std::string(arg) + " needs a folder, got ''";
            return !dir.empty();
        };
        // Switches refuse an inline value, so "--headless=0" is an error instead of turning
        // headless mode on.
        auto flagOnly = [&] {
            if (hasInline) error = std::string(arg) + " takes no value";
            return !hasInline;
        };

        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            if (!flagOnly()) return false;
            // Parsing goes on after this, so a bad argument later in the line still makes Parse
            // fail.
            help = true;
        } else if (arg == "--headless") {
            if (!flagOnly()) return false;
            headless = true;
        } else if (arg == "--script") {
            if (!takeValue(v)) return false;
            script = v;
        } else if (arg == "--scene") {
            if (!takeValue(v)) return false;
            scene = v;
        } else if (arg == "--data-dir") {
            if (!takeValue(v) || !folder(v)) return false;
            dataDir = v;
        } else if (arg == "--assets") {
            if (!takeValue(v) || !folder(v)) return false;
            assetsDir = v;
        } else if (arg == "--server") {
            if (!takeValue(v)) return false;
            // An empty value fails here too, as it has no scheme.
            if (!v.starts_with("http://") && !v.starts_with("https://")) {
                error = "--server needs an http:// or https:// URL, got '" + std::string(v) + "'";
                return false;
            }
            server = v;
        } else if (arg == "--arena") {
            if (!takeValue(v)) return false;
            arena = v;
        } else if (arg == "--seed") {
            if (!takeValue(v)) return false;
            std::uint64_t s = 0;
            auto r = std::from_chars(v.data(), v.data() + v.size(), s);
            // The whole text must be digits that fit 64 bits: "12a" leaves characters over, "-1"
            // does not parse as unsigned, and a too large number sets `ec`.
            if (r.ec != std::errc{} || r.ptr != v.data() + v.size()) {
                error = "--seed needs a whole number, got '" + std::string(v) + "'";
                return false;
            }
            seed = s;
        } else if (arg == "--window") {
            if (!takeValue(v)) return false;
            if (!ParseSize(v, windowWidth, windowHeight)) {
                error = "--window needs WxH (for example 540x960), got '" + std::string(v) + "'";
                return false;
            }
        } else if (arg == "--fixed-dt") {
            if (!takeValue(v)) return false;
            // strtod needs a terminated string, which a string_view does not promise, hence the
            // copy.
            std::string s(v);
            char* end = nullptr;
            double d = std::strtod(s.c_str(), &end);
            // Written as a negated "in range" test so that "nan", which strtod accepts, is refused
            // as well. The bounds are compared as doubles, before the narrowing to float, so
            // exactly 0.1 still passes.
            if (s.empty() || *end != '\0' || !(d >= kMinFixedDt && d <= kMaxFixedDt)) {
                error = "--fixed-dt needs seconds between 0.001 and 0.1, got '" + s + "'";
                return false;
            }
            fixedDt = float(d);
        } else {
            error = "unknown flag '" + std::string(arg) + "'";
            return false;
        }
    }
    return true;
}

}  // namespace Engine
