// Sprite: a node that shows a picture, a piece of one, or a sprite frame, stretched to its content size.
// Its content size is the picture's (or the frame's untrimmed) size; a missing picture shows its
// placeholder at the declared size. The anchor point starts at the centre.
#pragma once

#include <string>

#include "engine/media/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create() { return createObject<Sprite>(); }
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    bool init() override;

    Texture* texture() const { return frame_ ? frame_->texture() : nullptr; }
    SpriteFrame* spriteFrame() const { return frame_.get(); }
    void setTexture(Texture* texture);                 // the whole picture
    void setTexture(const std::string& file);
    void setTextureRect(const Rect& rect, bool rotated = false);   // a piece of the current texture
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    bool isFrameDisplayed(SpriteFrame* frame) const { return frame_.get() == frame; }

    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setFlippedX(bool flip) { flipX_ = flip; }
    void setFlippedY(bool flip) { flipY_ = flip; }

    void draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) override;

private:
    RefPtr<SpriteFrame> frame_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
