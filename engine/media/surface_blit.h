// TurnedCopy: draws a picture through an affine mapping straight into a 32-bit software target, with
// the target's own blending (source over, colour and alpha modulated as SDL's software blitters do).
// SDL's software rotated copy builds two temporary surfaces per call; a crowded battle makes hundreds.
// Sampling is nearest-texel at pixel centres.
#pragma once

#include <cstdint>

#include "engine/scene/geometry.h"

struct SDL_Surface;

namespace engine {

struct TurnedCopy {
    // Maps a target pixel centre (x right, y down) to a source texel position (x right, y down).
    AffineTransform targetToSource;
    // Target pixel box to cover (the picture's bounds), clipped to the target by the blit.
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    // Source texels that may be read: [x0, x1) × [y0, y1).
    int sourceX0 = 0, sourceY0 = 0, sourceX1 = 0, sourceY1 = 0;
    Color4B tint;
};

// Both surfaces must be SDL_PIXELFORMAT_ARGB8888.
void blitTurned(const SDL_Surface& source, SDL_Surface& target, const TurnedCopy& copy);

}  // namespace engine
