// RedrawGate: lets the window draw and present a frame only when it would show something new. Before
// each frame it takes the scene's digest (what would be drawn, without drawing it); a frame whose digest
// matches the last drawn one is skipped, so a static screen or a paused battle costs almost nothing.
// Events that spoil the window's contents (exposure, a new size, a return from the background) ask for
// the next frame to be drawn whatever its digest.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/media/frame_digest.h"

namespace host {

class RedrawGate {
public:
    // True when the scene as `target` would draw it differs from the frame drawn last (which this then
    // becomes), or a redraw was asked for.
    bool needsDrawing(const engine::Renderer& target);
    void redrawNext() { forced_ = true; }

private:
    engine::FrameDigest digest_;
    std::optional<std::uint64_t> lastDrawn_;
    bool forced_ = true;
};

}  // namespace host
