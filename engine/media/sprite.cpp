/*
 * Shows a sprite frame and turns its trimming, stretching and flips into one drawTexture call. The
 * setters all lead to setSpriteFrame, with whole pictures and pieces wrapped in a frame first, so
 * frame_ is the sole source of the picture. draw works out where the trimmed piece lies inside the
 * untrimmed box and scales it to the current content size.
 */
#include "engine/media/sprite.h"

#include "engine/media/renderer.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/media/texture_cache.h"

namespace engine {

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    sprite->setTexture(file);
    return sprite;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Sprite* sprite = create(file);
    sprite->setTextureRect(rect);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    Sprite* sprite = createWithTexture(texture);
    sprite->setTextureRect(rect, rotated);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(frameName);
    return sprite;
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void Sprite::setTexture(Texture* texture) {
    if (!texture) {
        frame_.reset();
        setContentSize({});
        return;
    }
    setSpriteFrame(SpriteFrame::create(texture, Rect{0, 0, texture->contentSize().width, texture->contentSize().height}));
}

void Sprite::setTexture(const std::string& file) { setTexture(TextureCache::instance().addImage(file)); }

void Sprite::setTextureRect(const Rect& rect, bool rotated) {
    // Needs a picture already in place; without one the call does nothing.
    if (Texture* current = texture()) setSpriteFrame(SpriteFrame::create(current, rect, rotated));
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    // Each new frame resets the content size, so a caller that wants the picture stretched has to
    // set its own size afterwards.
    setContentSize(frame ? frame->originalSize() : Size{});
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::instance().spriteFrameOrPlaceholder(frameName));
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) {
    if (!frame_) return;
    const Size original = frame_->originalSize();
    const Size trimmed = frame_->trimmedSize();
    const Size content = contentSize();
    // Both sizes are divisors below.
    if (original.width <= 0 || original.height <= 0) return;
    // A content size other than the frame's stretches the frame, trim margins included.
    const float kx = content.width / original.width;
    const float ky = content.height / original.height;
    // Trimming is centred unless the offset says otherwise. For a 100-wide original trimmed to 60
    // with offset 5, origin.x is 20 + 5 = 25.
    Vec2 origin{(original.width - trimmed.width) / 2 + frame_->offset().x,
                (original.height - trimmed.height) / 2 + frame_->offset().y};
    // The margins change sides along with the picture: in that example 100 - 25 - 60 = 15, so the
    // 25 left free on the left is now on the right.
    if (flipX_) origin.x = original.width - origin.x - trimmed.width;
    if (flipY_) origin.y = original.height - origin.y - trimmed.height;
    const AffineTransform placed =
        AffineTransform::multiply(AffineTransform::translation(origin.x * kx, origin.y * ky), world);
    // A placeholder's box and border look the same either way round, but its name must read normally:
    // it is never flipped, and a mirroring transform (a negative scale) is mirrored back.
    bool flipX = flipX_;
    bool flipY = flipY_;
    if (frame_->texture()->isPlaceholder()) {
        flipX = placed.mirrors();
        flipY = false;
    }
    renderer.drawTexture(*frame_->texture(), frame_->rect(), frame_->isRotated(), placed,
                         {trimmed.width * kx, trimmed.height * ky},
                         {state.color.r, state.color.g, state.color.b, state.opacity}, flipX, flipY);
}

}  // namespace engine
