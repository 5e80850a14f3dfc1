#pragma once

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

// The Latin font (regular and bold) and the CJK fallback, opened per pixel size on demand. Paths
// come from MV_FONT_LATIN, MV_FONT_LATIN_BOLD and MV_FONT_CJK, else the Debian font packages;
// SetPaths overrides both. A missing file is reported once, naming the paths tried and the setting.
class Fonts {
public:
    struct Paths {
        std::string latin;
        std::string latinBold;
        std::string cjk;
    };
    // Open faces for one size; any may be null when its file is missing.
    struct Face {
        TTF_Font* latin = nullptr;
        TTF_Font* cjk = nullptr;
        bool usable() const { return latin || cjk; }
        // Latin when it has the glyph, else CJK (else whichever exists, drawing a box).
        TTF_Font* For(char32_t codepoint) const;
    };

    static Paths DefaultPaths();
    // Environment over defaults.
    static Paths ConfiguredPaths();
    // Replaces the paths and closes every open face; empty fields fall back to ConfiguredPaths.
    static void SetPaths(const Paths& paths);
    static const Paths& paths();

    // Opens (and keeps) the faces for this size, bold and outline width in pixels.
    static Face Get(int pixelSize, bool bold, int outline = 0);
    // Last load problem in words ("" when every font opened).
    static const std::string& lastError();
    // Closes every face.
    static void CloseAll();
};

}  // namespace Engine
