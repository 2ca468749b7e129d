// PictureCoverage: where a picture has anything to show, found once per texture so the software blitter
// skips what cannot change a pixel: each row's span from its first to its last pixel that is not fully
// see-through, and whether every pixel is opaque (then it is copied, not blended).
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine {


struct PictureCoverage {
    struct Span {
        int begin = 0;   // first column not fully see-through
        int end = 0;     // one past the last; begin == end for an empty row
    };
    bool opaque = false;
    std::vector<Span> rows;
    // The box around everything visible: columns [left, right), rows [top, bottom); empty when nothing is.
    int left = 0, right = 0, top = 0, bottom = 0;

    static PictureCoverage of(const SDL_Surface& rgba);   // RGBA32 pixels
};

}  // namespace engine
