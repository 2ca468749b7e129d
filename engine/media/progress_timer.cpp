/*
 * Draws part of a sprite's frame as textured triangles, so a partial picture needs no texture of
 * its own. draw() combines the sprite's tint with the node's, then either builds a quad from
 * barRect() or lets drawRadial() build a fan. Both work in node space with y up and pass each
 * corner, as a fraction of the content size, to uvAt() for its texture coordinates. The shape is
 * computed again on each draw, so setters only store values.
 */
#include "engine/media/progress_timer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/media/renderer.h"

namespace engine {
namespace {

Vec2 clamp01(Vec2 v) { return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)}; }

// Texture coordinates of a point of the frame's shown piece, given as fractions (y up).
Vec2 uvAt(const SpriteFrame& frame, Vec2 f) {
    const Rect& r = frame.rect();
    const float tw = static_cast<float>(frame.texture()->pixelsWide());
    const float th = static_cast<float>(frame.texture()->pixelsHigh());
    // Upright frames flip y, because fractions run up and texture rows run down. Rotated frames
    // swap the axes, so the picture's x runs down the stored rect. An upright rect at (100, 50) of
    // 40 x 20 in a 200 x 100 texture maps the fraction (0.5, 1) to (0.6, 0.5).
    const Vec2 stored = frame.isRotated() ? Vec2{f.y, f.x} : Vec2{f.x, 1 - f.y};   // y down inside the rect
    return {(r.minX() + stored.x * r.size.width) / tw, (r.minY() + stored.y * r.size.height) / th};
}

}  // namespace

bool ProgressTimer::init() {
    setAnchorPoint({0.5f, 0.5f});
    // The constructor stored only the pointer; passing it through the setter takes over the
    // sprite's content size.
    setSprite(sprite_.get());
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    setContentSize(sprite ? sprite->contentSize() : Size{});
}

void ProgressTimer::setPercentage(float percent) { percentage_ = std::clamp(percent, 0.0f, 100.0f); }
void ProgressTimer::setMidpoint(Vec2 midpoint) { midpoint_ = clamp01(midpoint); }
void ProgressTimer::setBarChangeRate(Vec2 rate) { changeRate_ = clamp01(rate); }

// Along an axis that changes, the shown part has length p and starts at m·(1 − p), so it grows out of the
// midpoint m and reaches both edges together; an axis that does not change shows whole.
Rect ProgressTimer::barRect() const {
    const Size size = contentSize();
    const float p = percentage_ / 100;
    // A rate of 1 gives p and a rate of 0 gives 1; values between mix the two. At 25 % with rate
    // (1, 0), midpoint x 0.5 and width 200, the shown part starts at 200 · 0.5 · 0.75 = 75 and is
    // 50 wide.
    const float tx = changeRate_.x * p + (1 - changeRate_.x);
    const float ty = changeRate_.y * p + (1 - changeRate_.y);
    return {size.width * midpoint_.x * (1 - tx), size.height * midpoint_.y * (1 - ty), size.width * tx,
            size.height * ty};
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) {
    if (!sprite_ || !sprite_->spriteFrame() || percentage_ <= 0) return;
    const Size size = contentSize();
    // Later steps divide by width and height to get fractions, so an empty size must stop here.
    if (size.width <= 0 || size.height <= 0) return;
    const auto mul = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); };
    const Color3B sc = sprite_->color();
    // The sprite's own draw is not used, so its colour and opacity have to be multiplied in here.
    const Color4B tint{mul(sc.r, state.color.r), mul(sc.g, state.color.g), mul(sc.b, state.color.b),
                       mul(sprite_->opacity(), state.opacity)};
    if (type_ == ProgressTimerType::Radial) {
        drawRadial(renderer, world, tint);
        return;
    }
    const Rect shown = barRect();
    if (shown.size.width <= 0 || shown.size.height <= 0) return;
    const SpriteFrame& frame = *sprite_->spriteFrame();
    const auto corner = [&](float x, float y) {
        return TexturedVertex{{x, y}, uvAt(frame, {x / size.width, y / size.height})};
    };
    // Two triangles that share the diagonal from the top left to the bottom right corner.
    const TexturedVertex quad[6] = {corner(shown.minX(), shown.maxY()), corner(shown.maxX(), shown.maxY()),
                                    corner(shown.maxX(), shown.minY()), corner(shown.minX(), shown.maxY()),
                                    corner(shown.maxX(), shown.minY()), corner(shown.minX(), shown.minY())};
    renderer.drawTexturedTriangles(*frame.texture(), quad, 6, world, tint);
}

// A fan around the midpoint: from twelve o'clock clockwise (anticlockwise when reversed) to the swept
// angle, through every corner of the picture on the way.
void ProgressTimer::drawRadial(Renderer& renderer, const AffineTransform& world, Color4B tint) {
    const Size size = contentSize();
    const SpriteFrame& frame = *sprite_->spriteFrame();
    const Vec2 centre{midpoint_.x * size.width, midpoint_.y * size.height};
    const float sweep = percentage_ / 100 * 360;
    const float sign = reverse_ ? -1.0f : 1.0f;

    const auto angleOf = [&](Vec2 p) {
        // atan2 takes x first here, so 0 points up and angles grow clockwise: a point to the right
        // gives 90, one to the left gives -90 and then 270. A negative `sign` mirrors x for the
        // reversed sweep.
        float a = static_cast<float>(std::atan2(sign * (p.x - centre.x), p.y - centre.y) * 180 / M_PI);
        return a < 0 ? a + 360 : a;
    };
    const auto edgePoint = [&](float degrees) {
        const double r = degrees * M_PI / 180;
        const float dx = sign * static_cast<float>(std::sin(r));
        const float dy = static_cast<float>(std::cos(r));
        // The smallest t is the first edge the ray meets. Components near zero are skipped to
        // avoid dividing by them; sine and cosine are never both that small, so the start value
        // gets replaced. For 100 x 100 with a central midpoint, 45 degrees gives t of about 70.7
        // and the corner (100, 100).
        float t = 1e9f;
        if (dx > 1e-6f) t = std::min(t, (size.width - centre.x) / dx);
        if (dx < -1e-6f) t = std::min(t, -centre.x / dx);
        if (dy > 1e-6f) t = std::min(t, (size.height - centre.y) / dy);
        if (dy < -1e-6f) t = std::min(t, -centre.y / dy);
        return Vec2{centre.x + dx * t, centre.y + dy * t};
    };

    std::vector<float> angles{0};
    for (Vec2 c : {Vec2{0, 0}, Vec2{size.width, 0}, Vec2{0, size.height}, Vec2{size.width, size.height}}) {
        const float a = angleOf(c);
        // Strict comparisons leave out corners lying exactly at the start or end of the sweep,
        // which would add empty triangles. A corner that coincides with the centre gets angle 0
        // and is left out as well.
        if (a > 0 && a < sweep) angles.push_back(a);
    }
    angles.push_back(sweep);
    // Corners were added in no angular order, and the fan below joins neighbouring angles. A
    // square with a central midpoint at 50 % gives 0, 45, 135 and 180, hence three triangles.
    std::sort(angles.begin(), angles.end());

    const auto vertex = [&](Vec2 p) { return TexturedVertex{p, uvAt(frame, {p.x / size.width, p.y / size.height})}; };
    std::vector<TexturedVertex> fan;
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        fan.push_back(vertex(centre));
        // Edge points are joined by straight lines, which follow the picture's outline only
        // because each corner within the sweep has its own angle in the list.
        fan.push_back(vertex(edgePoint(angles[i])));
        fan.push_back(vertex(edgePoint(angles[i + 1])));
    }
    if (!fan.empty()) {
        renderer.drawTexturedTriangles(*frame.texture(), fan.data(), static_cast<int>(fan.size()), world, tint);
    }
}

}  // namespace engine
