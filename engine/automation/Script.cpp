/*
 * Turns script text into a list of commands, checking verbs, argument counts and ranges before
 * anything is played. Load reads the file and hands its text to Parse, which goes through it line
 * by line. The first bad line ends parsing with an error and no script, so a caller never gets a
 * partly read one.
 */
#include "engine/automation/Script.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "engine/storage/File.h"

namespace Engine {
namespace {

constexpr float kCanvasWidth = 1080.f, kCanvasHeight = 1920.f;
constexpr float kDefaultDragSeconds = 0.3f;

// The whole word must be a number: for "12px" strtod stops at 'p', so the word is refused. The
// words "inf" and "nan" do parse, which is why finiteness is tested too. `out` is left untouched
// on failure.
bool ToFloat(const std::string& s, float& out) {
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (s.empty() || *end != '\0' || !std::isfinite(v)) return false;
    out = float(v);
    return true;
}

// Splits on blanks; a trailing '#' comment is dropped.
std::vector<std::string> Words(const std::string& line) {
    // Without a '#', find returns npos and the whole line is kept. The cut also applies inside a
    // word: "click a#b" becomes "click a".
    std::string body = line.substr(0, line.find('#'));
    std::istringstream in(body);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

std::optional<Script> Script::Parse(const std::string& text, const std::string& fileName, std::string& error) {
    Script script;
    script._fileName = fileName;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines count as well, so the number in an error matches the one an
        // editor shows.
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        auto words = Words(raw);
        if (words.empty()) continue;
        // Returns nullopt so that a check can set `error` and leave Parse in a single return
        // statement.
        auto fail = [&](const std::string& reason) {
            error = fileName + ":" + std::to_string(lineNo) + ": " + reason;
            return std::nullopt;
        };
        const std::string& verb = words[0];
        const std::size_t args = words.size() - 1;
        ScriptCommand c;
        c.line = lineNo;

        // Reads two words starting at `at`, so callers test the argument count first and rely on
        // || to stop before a missing word. The edges are included: 0 0 and 1080 1920 are both
        // valid points.
        auto point = [&](std::size_t at, Vector2& p) {
            if (!ToFloat(words[at], p.x) || !ToFloat(words[at + 1], p.y)) return false;
            return p.x >= 0.f && p.x <= kCanvasWidth && p.y >= 0.f && p.y <= kCanvasHeight;
        };
        auto seconds = [&](std::size_t at, float& s) { return ToFloat(words[at], s) && s >= 0.f && s <= 3600.f; };

        if (verb == "wait") {
            c.kind = ScriptCommand::Kind::Wait;
            if (args != 1 || !seconds(1, c.seconds)) return fail("wait needs SECONDS (0 to 3600)");
        } else if (verb == "tap") {
            c.kind = ScriptCommand::Kind::Tap;
            if (args != 2 || !point(1, c.from)) return fail("tap needs X Y inside the 1080x1920 canvas");
        } else if (verb == "drag") {
            c.kind = ScriptCommand::Kind::Drag;
            // Set before the optional fifth argument is read: "drag 100 200 100 900" keeps 0.3
            // seconds, while a trailing 1.5 overwrites it.
            c.seconds = kDefaultDragSeconds;
            if ((args != 4 && args != 5) || !point(1, c.from) || !point(3, c.to))
                return fail("drag needs X1 Y1 X2 Y2 [SECONDS] inside the 1080x1920 canvas");
            // The shared range check lets zero through, as a wait may be zero, so a drag has to
            // exclude it here.
            if (args == 5 && (!seconds(5, c.seconds) || c.seconds == 0.f))
                return fail("drag duration must be a positive number of seconds");
        } else if (verb == "click") {
            c.kind = ScriptCommand::Kind::Click;
            // Words are split on blanks, so a name containing a space cannot be given: "click Play
            // Now" counts as two arguments and fails.
            if (args != 1) return fail("click needs a NAME or a PATH/OF/NAMES");
            c.argument = words[1];
        } else if (verb == "key") {
            c.kind = ScriptCommand::Kind::Key;
            if (args != 1 || words[1] != "escape") return fail("key knows only: escape");
            c.argument = words[1];
        } else if (verb == "shot" || verb == "dump") {
            c.kind = verb == "shot" ? ScriptCommand::Kind::Shot : ScriptCommand::Kind::Dump;
            const char* ext = verb == "shot" ? ".png" : ".json";
            // The comparison is case-sensitive: "a.png" passes for a shot and "a.PNG" does not.
            if (args != 1 || !words[1].ends_with(ext)) return fail(verb + " needs a FILE" + ext);
            c.argument = words[1];
        } else if (verb == "quit") {
            c.kind = ScriptCommand::Kind::Quit;
            if (args != 0) return fail("quit takes no arguments");
        } else {
            return fail("unknown command '" + verb + "'");
        }
        script._commands.push_back(std::move(c));
    }
    return script;
}

std::optional<Script> Script::Load(const std::string& path, std::string& error) {
    std::string readError;
    auto text = File::ReadAll(path, &readError);
    if (!text) {
        error = path + ":0: cannot read the script: " + readError;
        return std::nullopt;
    }
    return Parse(*text, path, error);
}

}  // namespace Engine
