// The engine's software blitter: fills, upright copies (stretched by nearest pixel) and copies turned
// about their centre, drawn span by span into 32-bit RGBA rows. Each command is drawn into a band of
// target rows, so a frame's commands can be drawn by several threads, one band each, with the same
// pixels as one thread. The copies pick source pixels as SDL's software renderer does (its 16.16
// stepping, its turn about the centre of a box cut to whole pixels), so both draw the same picture.
// It reads textures but never owns them: a command lives only until its frame is drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/media/blend_pixels.h"
#include "engine/media/copy_plan.h"
#include "engine/media/picture_coverage.h"

namespace engine::blit {

struct Target {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;   // in pixels
    int width = 0;
    int height = 0;
};

struct Picture {
    const std::uint32_t* pixels = nullptr;
    int pitch = 0;   // in pixels
    const PictureCoverage* coverage = nullptr;
};

struct Fill {
    PixelRect box;
    std::uint32_t colour = 0;   // RGBA, as stored
    bool blend = false;
};

struct UprightCopy {
    Picture picture;
    PixelRect source;
    PixelRect box;   // on the target; stretched when its size is not the source's
};

// The source stretched to the box (cut to whole pixels), turned about the box's centre, and mirrored
// before the turn.
struct TurnedCopy {
    Picture picture;
    PixelRect source;
    PixelRect box;
    PixelRect turned;   // where the turned box lands, relative to box's corner
    int quarterTurns = -1;   // 0..3 for a multiple of 90°, drawn as an exact rotation; -1 otherwise
    int stepCos = 0, stepSin = 0;   // 16.16 source steps per target pixel
    float centreX = 0, centreY = 0;
    bool flipX = false, flipY = false;

    // Worked out from a plan: the turned box and the steps.
    static TurnedCopy from(const Picture& picture, const PixelRect& source, const Rect& dest, double angle,
                           bool flipX, bool flipY);
};

struct Command {
    enum class Kind : std::uint8_t { Fill, Upright, Turned } kind = Kind::Fill;
    blend::Mix mix = blend::Mix::Copy;
    std::uint8_t tint[4] = {255, 255, 255, 255};
    Fill fill;
    UprightCopy upright;
    TurnedCopy turned;

    // The target rows it can touch, for a band to skip it; and whether it covers the whole target
    // with opaque pixels (everything before it is then hidden).
    void rows(int& first, int& end) const;
    bool hidesTarget(const Target& target) const;
};

// Draws the command into target rows [rowBegin, rowEnd).
void draw(const Command& command, const Target& target, int rowBegin, int rowEnd);

// A box on the target the way SDL keeps a float box: each of x, y, w and h cut towards zero.
PixelRect cutBox(const Rect& box);

}  // namespace engine::blit
