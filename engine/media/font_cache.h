// FontCache: open TrueType fonts by (file, point size) and white text rendered from them (SDL2_ttf).
// Font files resolve through engine::Files; an empty name or a font that cannot be opened falls back to
// DejaVu Sans (logged once per name). With no usable font at all, text renders as nothing.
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

    static FontCache& instance();

    TTF_Font* font(const std::string& file, int pointSize);
    // The size one line would take; zero for empty text or when no font opens.
    Size measureLine(const std::string& text, const std::string& file, int pointSize);
    int lineSkip(const std::string& file, int pointSize);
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

    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> reported_;
    bool ttfReady_ = false;
    bool ttfFailed_ = false;
};

}  // namespace engine
