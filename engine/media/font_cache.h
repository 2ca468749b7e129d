// FontCache: open TrueType fonts by (file, point size) and white text rendered from them (SDL2_ttf).
// Font files resolve through engine::Files; an empty name or a font that cannot be opened falls back to
// DejaVu Sans (logged once per name). Text with a character the chosen font lacks (Chinese, with the
// default font) is measured and drawn in the CJK fallback font instead, when that font is installed.
// With no usable font at all, text renders as nothing.
// Main thread only, like everything that draws.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/scene/geometry.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class TextHAlignment;

class FontCache {
public:
    // Point sizes are held to 1 .. this: a larger one only renders a screen of one glyph and its pixels.
    static constexpr int kLargestPointSize = 512;
    // WenQuanYi Micro Hei (Debian fonts-wqy-microhei): CJK glyphs and Latin ones that match them.
    static constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    static FontCache& instance();

    TTF_Font* font(const std::string& file, int pointSize);
    // The font `text` is drawn in: the one asked for, or the fallback when that lacks a glyph of the text
    // and the fallback has them all.
    TTF_Font* fontFor(const std::string& text, const std::string& file, int pointSize);
    // The size one line would take; zero for empty text or when no font opens.
    Size measureLine(const std::string& text, const std::string& file, int pointSize);
    int lineSkip(const std::string& file, int pointSize, const std::string& text = "");
    // White text on transparent pixels, RGBA32, lines broken at '\n' and (when wrapWidth > 0) at the
    // width; null for empty text or no font. The caller owns the surface.
    SDL_Surface* renderWhite(const std::string& text, const std::string& file, int pointSize, int wrapWidth,
                             TextHAlignment align);

    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

private:
    FontCache() = default;
    ~FontCache();
    std::string resolve(const std::string& file);
    TTF_Font* open(const std::string& path, int pointSize);

    // A font reads its glyphs from its file's bytes as long as it is open, so they are kept (per file).
    std::map<std::string, std::string> fontBytes_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> reported_;
    bool ttfReady_ = false;
    bool ttfFailed_ = false;
    bool fallbackMissing_ = false;
};

}  // namespace engine
