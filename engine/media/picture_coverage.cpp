/*
 * Scans a surface's alpha bytes once, trimming each row from both ends to its visible span and
 * growing the bounding box from those spans. Transparent pixels inside a span stay part of it.
 */
#include "engine/media/picture_coverage.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

PictureCoverage PictureCoverage::of(const SDL_Surface& rgba) {
    PictureCoverage coverage;
    const SDL_Surface* surface = &rgba;
    coverage.rows.resize(static_cast<std::size_t>(surface->h));
    coverage.opaque = true;
    // Alpha is the fourth byte of each pixel.
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        int begin = 0;
        int end = surface->w;
        while (begin < end && row[begin * 4 + 3] == 0) ++begin;
        while (end > begin && row[(end - 1) * 4 + 3] == 0) --end;
        coverage.rows[static_cast<std::size_t>(y)] = {begin, end};
        if (begin < end) {
            // Equal top and bottom mean no visible row so far; if row 3 is the first, the box
            // becomes rows [3, 4).
            if (coverage.top == coverage.bottom) coverage.left = begin, coverage.right = end, coverage.top = y;
            coverage.left = std::min(coverage.left, begin);
            coverage.right = std::max(coverage.right, end);
            coverage.bottom = y + 1;
        }
        if (coverage.opaque && (begin != 0 || end != surface->w)) coverage.opaque = false;
        // Stops at the first pixel that is not 255, and is skipped for later rows.
        for (int x = begin; coverage.opaque && x < end; ++x) coverage.opaque = row[x * 4 + 3] == 255;
    }
    return coverage;
}

}  // namespace engine
