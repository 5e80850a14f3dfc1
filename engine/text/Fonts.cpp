/*
 * Opens SDL_ttf fonts on demand and keeps them for reuse. Get starts SDL_ttf if needed, then
 * fetches a Latin and a CJK face through Open, which looks in the cache before OpenFile goes to
 * disk. Paths, open fonts and error records share one static State, whose paths are first taken
 * from the environment. The font pointers belong to that cache, so a Face held across CloseAll or
 * SetPaths is no longer valid and must be fetched again.
 */
#include "engine/text/Fonts.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <map>
#include <tuple>

#include "engine/core/Log.h"

namespace Engine {
namespace {

enum class Kind { Latin, LatinBold, Cjk };

struct State {
    Fonts::Paths paths = Fonts::ConfiguredPaths();
    // Keyed by kind, size, outline, emboldening; a null value remembers a file that would not open, so a missing
    // font costs one error line, not a disk access per label.
    std::map<std::tuple<Kind, int, int, bool>, TTF_Font*> open;
    // Paths already logged as failing. The cache remembers a failure per size and style, so
    // without this a missing file wanted at three sizes would be logged three times.
    std::map<std::string, bool> reported;
    std::string lastError;

    // SDL_ttf stays initialised for the life of the process, so closing at exit is safe.
    ~State() {
        for (auto& [key, font] : open)
            if (font) TTF_CloseFont(font);
    }
};

// Built on first use. ConfiguredPaths runs during that construction and so must not call S()
// itself.
State& S() {
    static State s;
    return s;
}

const char* EnvOr(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return v && *v ? v : fallback;
}

struct KindInfo {
    const char* label;
    const char* setting;
};

KindInfo Info(Kind kind) {
    switch (kind) {
        case Kind::Latin: return {"Latin font", "MV_FONT_LATIN"};
        case Kind::LatinBold: return {"bold Latin font", "MV_FONT_LATIN_BOLD"};
        case Kind::Cjk: return {"CJK fallback font", "MV_FONT_CJK"};
    }
    return {"font", ""};
}

const std::string& PathOf(const Fonts::Paths& p, Kind kind) {
    return kind == Kind::Latin ? p.latin : kind == Kind::LatinBold ? p.latinBold : p.cjk;
}

TTF_Font* OpenFile(Kind kind, int size) {
    auto& s = S();
    const std::string& path = PathOf(s.paths, kind);
    if (TTF_Font* f = TTF_OpenFont(path.c_str(), size)) return f;
    KindInfo info = Info(kind);
    std::string message = std::string("Fonts: cannot open the ") + info.label + " (tried \"" + path + "\": " +
                          TTF_GetError() + "); set " + info.setting + " or call Fonts::SetPaths to use another file";
    // Updated on each failed open, including those whose path has already been logged.
    s.lastError = message;
    if (!s.reported[path]) {
        s.reported[path] = true;
        Log::Error(message);
    }
    return nullptr;
}

TTF_Font* Open(Kind kind, int size, int outline, bool syntheticBold) {
    auto& s = S();
    // The path is not part of the key, which is why SetPaths has to empty the cache.
    auto key = std::make_tuple(kind, size, outline, syntheticBold);
    if (auto it = s.open.find(key); it != s.open.end()) return it->second;
    TTF_Font* font = OpenFile(kind, size);
    if (font) {
        // Runs of one label are laid out and drawn separately; kerning inside a run would make its
        // drawn width differ from the measured one.
        TTF_SetFontKerning(font, 0);
        if (outline > 0) TTF_SetFontOutline(font, outline);
        // This changes the font object itself, so the emboldened face needs its own cache entry,
        // apart from the plain one of the same size.
        if (syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    s.open[key] = font;
    return font;
}

bool EnsureInit() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() == 0) return true;
    S().lastError = std::string("Fonts: cannot start SDL_ttf: ") + TTF_GetError();
    Log::Error(S().lastError);
    return false;
}

}  // namespace

TTF_Font* Fonts::Face::For(char32_t codepoint) const {
    if (latin && TTF_GlyphIsProvided32(latin, Uint32(codepoint))) return latin;
    if (cjk && TTF_GlyphIsProvided32(cjk, Uint32(codepoint))) return cjk;
    // Neither face has the glyph. The result is null only when both faces are, so checking
    // usable() first is enough.
    return latin ? latin : cjk;
}

Fonts::Paths Fonts::DefaultPaths() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
            "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"};
}

Fonts::Paths Fonts::ConfiguredPaths() {
    Paths d = DefaultPaths();
    // The c_str() pointers may point into `d`, which is still alive while they are copied into the
    // returned strings.
    return {EnvOr("MV_FONT_LATIN", d.latin.c_str()), EnvOr("MV_FONT_LATIN_BOLD", d.latinBold.c_str()),
            EnvOr("MV_FONT_CJK", d.cjk.c_str())};
}

void Fonts::SetPaths(const Paths& paths) {
    CloseAll();
    Paths c = ConfiguredPaths();
    auto& s = S();
    s.paths = {paths.latin.empty() ? c.latin : paths.latin, paths.latinBold.empty() ? c.latinBold : paths.latinBold,
               paths.cjk.empty() ? c.cjk : paths.cjk};
    // Clearing the reports lets a path that failed before be logged again if it fails under the
    // new settings.
    s.reported.clear();
    s.lastError.clear();
}

const Fonts::Paths& Fonts::paths() { return S().paths; }

Fonts::Face Fonts::Get(int pixelSize, bool bold, int outline) {
    // An empty Face, for which usable() is false, stands for both a size of zero or less and an
    // SDL_ttf that will not start.
    if (pixelSize <= 0 || !EnsureInit()) return {};
    outline = std::max(0, outline);
    Face face;
    if (bold) {
        face.latin = Open(Kind::LatinBold, pixelSize, outline, false);
        // Without the bold file, the regular one is emboldened by SDL_ttf, so the label still
        // looks bold.
        if (!face.latin) face.latin = Open(Kind::Latin, pixelSize, outline, true);
    } else {
        face.latin = Open(Kind::Latin, pixelSize, outline, false);
    }
    // The CJK font has no bold cut: a bold label gets SDL_ttf's emboldening.
    face.cjk = Open(Kind::Cjk, pixelSize, outline, bold);
    return face;
}

const std::string& Fonts::lastError() { return S().lastError; }

void Fonts::CloseAll() {
    auto& s = S();
    for (auto& [key, font] : s.open)
        if (font) TTF_CloseFont(font);
    // This forgets the remembered failures as well, so the next Get tries those files again.
    s.open.clear();
}

}  // namespace Engine
