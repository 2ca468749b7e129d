// ProgressTimer: shows part of a sprite's picture by a percentage. Bar: the shown part grows from the
// midpoint (fractions of the picture) along the axes the change rate selects, (1, 0) horizontal,
// (0, 1) vertical. Radial: a sector sweeping clockwise from twelve o'clock around the midpoint.
// The sprite is not a child; the timer draws it, with its own colour and opacity.
#pragma once

#include "engine/media/sprite.h"

namespace engine {

enum class ProgressTimerType { Radial = 0, Bar = 1 };

class ProgressTimer : public Node {
public:
    static ProgressTimer* create(Sprite* sprite) { return createObject<ProgressTimer>(sprite); }
    explicit ProgressTimer(Sprite* sprite) : sprite_(sprite) {}
    bool init() override;

    Sprite* sprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);
    ProgressTimerType type() const { return type_; }
    void setType(ProgressTimerType type) { type_ = type; }
    float percentage() const { return percentage_; }
    void setPercentage(float percent);   // clamped to 0..100
    Vec2 midpoint() const { return midpoint_; }
    void setMidpoint(Vec2 midpoint);     // clamped to 0..1
    Vec2 barChangeRate() const { return changeRate_; }
    void setBarChangeRate(Vec2 rate);    // clamped to 0..1
    bool isReverseDirection() const { return reverse_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }

    // The shown part of a bar in the picture's node space (y up); empty at 0 %.
    Rect barRect() const;

    void draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) override;

private:
    void drawRadial(Renderer& renderer, const AffineTransform& world, Color4B tint);

    RefPtr<Sprite> sprite_;
    ProgressTimerType type_ = ProgressTimerType::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1, 1};
    bool reverse_ = false;
};

}  // namespace engine
