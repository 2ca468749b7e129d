/*
 * Stores a frame's geometry and settles its untrimmed size once, at construction.
 */
#include "engine/media/sprite_frame.h"

namespace engine {

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize)
    : texture_(texture), rect_(rect), rotated_(rotated), offset_(offset), originalSize_(originalSize) {
    // One non-positive side replaces both: a rotated 30 x 50 rect gives 50 x 30.
    if (originalSize_.width <= 0 || originalSize_.height <= 0) originalSize_ = trimmedSize();
}

Size SpriteFrame::trimmedSize() const {
    return rotated_ ? Size{rect_.size.height, rect_.size.width} : rect_.size;
}

}  // namespace engine
