#include "engine/media/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/media/label.h"

namespace engine {

FontCache& FontCache::instance() {
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

std::string FontCache::resolve(const std::string& file) {
    if (file.empty()) return Label::kDefaultFont;
    std::string full = Files::instance().fullPathFor(file);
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
            ttfFailed_ = true;
            return nullptr;
        }
        ttfReady_ = true;
    }
    pointSize = std::clamp(pointSize, 1, kLargestPointSize);
    std::string path = resolve(file);
    auto key = std::make_pair(path, pointSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* opened = TTF_OpenFont(path.c_str(), pointSize);
    if (!opened && path != Label::kDefaultFont) {
        if (reported_.insert(path).second) {
            log("FontCache: cannot open font %s: %s; using %s", path.c_str(), TTF_GetError(), Label::kDefaultFont);
        }
        return font("", pointSize);
    }
    if (!opened) {
        if (reported_.insert(path).second) log("FontCache: cannot open the default font %s: %s", path.c_str(), TTF_GetError());
        return nullptr;
    }
    fonts_[key] = opened;
    return opened;
}

Size FontCache::measureLine(const std::string& text, const std::string& file, int pointSize) {
    TTF_Font* f = font(file, pointSize);
    int w = 0, h = 0;
    if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
}

int FontCache::lineSkip(const std::string& file, int pointSize) {
    TTF_Font* f = font(file, pointSize);
    return f ? TTF_FontLineSkip(f) : 0;
}

SDL_Surface* FontCache::renderWhite(const std::string& text, const std::string& file, int pointSize, int wrapWidth,
                                    TextHAlignment align) {
    TTF_Font* f = font(file, pointSize);
    if (!f || text.empty()) return nullptr;
    const int wrapped = align == TextHAlignment::Center ? TTF_WRAPPED_ALIGN_CENTER
                        : align == TextHAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                         : TTF_WRAPPED_ALIGN_LEFT;
    TTF_SetFontWrappedAlign(f, wrapped);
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
