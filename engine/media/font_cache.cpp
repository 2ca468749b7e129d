/*
 * Opens fonts on demand and measures or renders text with them. The text calls go through fontFor,
 * which asks font() for the wanted face and turns to the fallback font when glyphs are missing;
 * font() starts SDL_ttf on first use and keeps one open font per path and size. A font that cannot
 * be found or opened gives way to the default one. When that fails too, callers get null, a zero
 * size or a zero line skip.
 */
#include "engine/media/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/asset_source.h"
#include "engine/base/log.h"
#include "engine/media/label.h"

namespace engine {

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() {
    // Fonts have to be closed before TTF_Quit. Doing it in the body also means the members, and so
    // the font bytes the open fonts read from, still exist.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

std::string FontCache::resolve(const std::string& file) {
    if (file.empty()) return Label::kDefaultFont;
    std::string full = assets().locate(file);
    // insert reports true only for a new name, so a missing font is logged once however often it
    // is asked for.
    if (full.empty() && reported_.insert(file).second) {
        log("FontCache: font \"%s\" not found; using %s", file.c_str(), Label::kDefaultFont);
    }
    return full.empty() ? Label::kDefaultFont : full;
}

TTF_Font* FontCache::font(const std::string& file, int pointSize) {
    if (ttfFailed_) return nullptr;
    if (!ttfReady_) {
        if (TTF_Init() != 0) {
            log("FontCache: SDL_ttf does not start: %s; text will not be drawn", TTF_GetError());
            // Remembered, so later calls return at once instead of trying and logging again.
            ttfFailed_ = true;
            return nullptr;
        }
        ttfReady_ = true;
    }
    // Clamped before the lookup, so that sizes 0 and -5 share the entry for 1.
    pointSize = std::clamp(pointSize, 1, kLargestPointSize);
    std::string path = resolve(file);
    if (auto it = fonts_.find(std::make_pair(path, pointSize)); it != fonts_.end()) return it->second;
    TTF_Font* opened = open(path, pointSize);
    if (!opened && path != Label::kDefaultFont) {
        if (reported_.insert(path).second) {
            log("FontCache: cannot open font %s: %s; using %s", path.c_str(), TTF_GetError(), Label::kDefaultFont);
        }
        // Recurses once at most: an empty name resolves to the default font, for which this branch
        // is not taken.
        return font("", pointSize);
    }
    if (!opened) {
        if (reported_.insert(path).second) log("FontCache: cannot open the default font %s: %s", path.c_str(), TTF_GetError());
        return nullptr;
    }
    return opened;
}

TTF_Font* FontCache::open(const std::string& path, int pointSize) {
    auto bytes = fontBytes_.find(path);
    if (bytes == fontBytes_.end()) {
        std::optional<std::string> read = assets().read(path);
        if (!read) {
            SDL_SetError("the file cannot be read");
            return nullptr;
        }
        // SDL_RWFromConstMem does not copy, and SDL_ttf goes on reading the stream while the font
        // is open, so these bytes must stay in place until the font is closed. One copy serves all
        // sizes.
        bytes = fontBytes_.emplace(path, std::move(*read)).first;
    }
    TTF_Font* opened =
        TTF_OpenFontRW(SDL_RWFromConstMem(bytes->second.data(), static_cast<int>(bytes->second.size())), 1, pointSize);
    if (opened) fonts_[std::make_pair(path, pointSize)] = opened;
    return opened;
}

namespace {

// The code points of UTF-8 text; a broken sequence reads as U+FFFD and the walk goes on.
std::vector<Uint32> codePoints(const std::string& text) {
    std::vector<Uint32> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow: 0xC3 gives 1, 0xE2 gives 2, 0xF0 gives 3. A
        // stray continuation byte such as 0x80 gives -1.
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            points.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 |
        // 0x29 makes U+00E9.
        Uint32 point = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            point = (point << 6) | (next & 0x3F);
        }
        points.push_back(valid ? point : 0xFFFD);
        // After a broken sequence only the lead byte is skipped, so C3 41 reads as U+FFFD and then
        // A.
        i += valid ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return points;
}

bool providesAll(TTF_Font* font, const std::vector<Uint32>& points) {
    // Control characters such as a line break need no glyph and must not force the fallback.
    return std::all_of(points.begin(), points.end(),
                       [font](Uint32 p) { return p < 0x20 || TTF_GlyphIsProvided32(font, p) != 0; });
}

}  // namespace

TTF_Font* FontCache::fontFor(const std::string& text, const std::string& file, int pointSize) {
    TTF_Font* chosen = font(file, pointSize);
    if (!chosen) return nullptr;
    const bool plainAscii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (plainAscii) return chosen;
    const std::vector<Uint32> points = codePoints(text);
    if (providesAll(chosen, points)) return chosen;
    const int size = std::clamp(pointSize, 1, kLargestPointSize);
    TTF_Font* fallback = nullptr;
    // Looked up and opened without font(), which would put the default font in its place on
    // failure. One failed opening is remembered for all sizes.
    if (auto it = fonts_.find(std::make_pair(std::string(kFallbackFont), size)); it != fonts_.end()) {
        fallback = it->second;
    } else if (!fallbackMissing_) {
        fallback = open(kFallbackFont, size);
        if (!fallback) {
            fallbackMissing_ = true;
            log("FontCache: the fallback font %s does not open: %s; missing glyphs show as boxes", kFallbackFont,
                TTF_GetError());
        }
    }
    // One font draws the whole text, so the fallback is taken only if it has all the glyphs;
    // otherwise the wanted font stays.
    return fallback && providesAll(fallback, points) ? fallback : chosen;
}

Size FontCache::measureLine(const std::string& text, const std::string& file, int pointSize) {
    TTF_Font* f = fontFor(text, file, pointSize);
    int w = 0, h = 0;
    if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Takes the text as well, so the spacing belongs to the font that fontFor would draw it with.
int FontCache::lineSkip(const std::string& file, int pointSize, const std::string& text) {
    TTF_Font* f = fontFor(text, file, pointSize);
    return f ? TTF_FontLineSkip(f) : 0;
}

SDL_Surface* FontCache::renderWhite(const std::string& text, const std::string& file, int pointSize, int wrapWidth,
                                    TextHAlignment align) {
    TTF_Font* f = fontFor(text, file, pointSize);
    if (!f || text.empty()) return nullptr;
    const int wrapped = align == TextHAlignment::Center ? TTF_WRAPPED_ALIGN_CENTER
                        : align == TextHAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                         : TTF_WRAPPED_ALIGN_LEFT;
    // The alignment is stored in the cached font, which other labels share, so it is set before
    // each rendering.
    TTF_SetFontWrappedAlign(f, wrapped);
    // A width of 0 breaks lines only at line breaks in the text. A negative one is raised to 0, as
    // the unsigned cast would make it huge.
    SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(wrapWidth, 0)));
    if (!drawn) {
        log("FontCache: cannot render \"%s\": %s", text.c_str(), TTF_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    return rgba;
}

}  // namespace engine
