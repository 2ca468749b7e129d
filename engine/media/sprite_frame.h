// SpriteFrame: a piece of a texture (rect, rotation, trim offset, untrimmed size) that a sprite shows.
// Shared through reference counts; the frame keeps its texture alive.
#pragma once

#include "engine/media/texture.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // `rect` is in texture pixels, y down; the untrimmed size defaults to the rect's size.
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated = false, Vec2 offset = {},
                               Size originalSize = {}) {
        return createObject<SpriteFrame>(texture, rect, rotated, offset, originalSize);
    }
    SpriteFrame(Texture* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);
    bool init() { return texture_.get() != nullptr; }

    Texture* texture() const { return texture_.get(); }
    const Rect& rect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 offset() const { return offset_; }
    Size originalSize() const { return originalSize_; }
    // The size the piece covers on screen (the rect's, turned back when rotated).
    Size trimmedSize() const;

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
