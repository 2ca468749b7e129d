/*
 * Decides whether a frame needs drawing, and takes the digest even when forced so the next frame
 * compares against it.
 */
#include "host/desktop/redraw_gate.h"

namespace host {

bool RedrawGate::needsDrawing(const engine::Renderer& target) {
    const std::uint64_t digest = digest_.ofScene(target);
    const bool changed = forced_ || lastDrawn_ != digest;
    forced_ = false;
    lastDrawn_ = digest;
    return changed;
}

}  // namespace host
