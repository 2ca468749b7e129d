// CopyPlan: how one picture (or a piece of it) lands on a target's pixels, worked out once for every
// back end: an upright copy (possibly stretched and mirrored) or a copy turned about its centre (shear
// and atlas pieces stored turned become textured triangles instead). Pixels are the target's, rows
// growing down.
#pragma once

#include "engine/media/renderer.h"

namespace engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct CopyPlan {
    enum class Kind { Nothing, Upright, Turned };
    Kind kind = Kind::Nothing;
    PixelRect source;     // texture pixels, rounded
    Rect dest;            // Upright: the box on the target; Turned: the box before the turn, centred
    double angle = 0;     // Turned: degrees clockwise on the target
    bool flipX = false;   // mirrored on the target
    bool flipY = false;
};

}  // namespace engine
