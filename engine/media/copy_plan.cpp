#include "engine/media/copy_plan.h"

#include <array>
#include <cmath>

#include "engine/media/texture.h"

namespace engine {
namespace {

PixelRect rounded(const Rect& source) {
    return {static_cast<int>(std::lround(source.minX())), static_cast<int>(std::lround(source.minY())),
            static_cast<int>(std::lround(source.size.width)), static_cast<int>(std::lround(source.size.height))};
}

}  // namespace

CopyPlan Renderer::planCopy(Texture& texture, const Rect& source, bool rotated, const AffineTransform& world, Size size,
                            Color4B tint, bool flipX, bool flipY) {
    CopyPlan plan;
    if (tint.a == 0 || texture.pixelsWide() == 0 || texture.pixelsHigh() == 0) return plan;
    if (!rotated && world.b == 0 && world.c == 0) {
        const Vec2 p0 = toPixels(world.apply(Vec2{0, 0}));
        const Vec2 p1 = toPixels(world.apply(Vec2{size.width, size.height}));
        plan.dest = {std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x), std::abs(p1.y - p0.y)};
        plan.source = rounded(source);
        if (plan.dest.size.width <= 0 || plan.dest.size.height <= 0 || plan.source.w <= 0 || plan.source.h <= 0)
            return plan;
        // Pixel rows grow downwards, so an upright picture has its top (p1) above its bottom (p0).
        plan.flipX = (p1.x < p0.x) != flipX;
        plan.flipY = (p1.y > p0.y) != flipY;
        plan.kind = CopyPlan::Kind::Upright;
        return plan;
    }
    if (!rotated) {
        // Turned and scaled without shear: one copy turned about its centre.
        const RenderView& v = view();
        const float lengthX = std::hypot(world.a, world.b);
        const float lengthY = std::hypot(world.c, world.d);
        const bool turnable = v.scaleX == v.scaleY && lengthX != 0 && lengthY != 0 &&
                              std::abs(world.a * world.c + world.b * world.d) <= 1e-4f * lengthX * lengthY;
        if (turnable) {
            const bool mirrored = world.a * world.d - world.b * world.c < 0;
            // With the x axis mirrored back, the remaining turn is a rotation; clockwise in design space is
            // clockwise on screen too.
            const float ax = mirrored ? -world.a : world.a;
            const float bx = mirrored ? -world.b : world.b;
            plan.angle = std::atan2(-bx, ax) * 180 / M_PI;
            const Vec2 centre = toPixels(world.apply(Vec2{size.width / 2, size.height / 2}));
            const float w = size.width * lengthX * v.scaleX;
            const float h = size.height * lengthY * v.scaleY;
            plan.dest = {centre.x - w / 2, centre.y - h / 2, w, h};
            plan.source = rounded(source);
            plan.flipX = mirrored != flipX;
            plan.flipY = flipY;
            if (plan.source.w > 0 && plan.source.h > 0 && w > 0 && h > 0) plan.kind = CopyPlan::Kind::Turned;
            return plan;
        }
    }
    const float tw = static_cast<float>(texture.pixelsWide());
    const float th = static_cast<float>(texture.pixelsHigh());
    const float u0 = source.minX() / tw, u1 = source.maxX() / tw;
    const float v0 = source.minY() / th, v1 = source.maxY() / th;
    // Texture coordinates of the shown corners, in the order top-left, top-right, bottom-right,
    // bottom-left. A piece stored turned clockwise has the shown top-left at its stored top-right.
    std::array<Vec2, 4> uv = rotated ? std::array<Vec2, 4>{Vec2{u1, v0}, Vec2{u1, v1}, Vec2{u0, v1}, Vec2{u0, v0}}
                                     : std::array<Vec2, 4>{Vec2{u0, v0}, Vec2{u1, v0}, Vec2{u1, v1}, Vec2{u0, v1}};
    if (flipX) uv = {uv[1], uv[0], uv[3], uv[2]};
    if (flipY) uv = {uv[3], uv[2], uv[1], uv[0]};
    const Vec2 corner[4] = {{0, size.height}, {size.width, size.height}, {size.width, 0}, {0, 0}};
    std::array<TexturedVertex, 12> vertices{};
    if (rotated) {
        // SDL's software back end redraws two triangles that form a rectangle as a plain (possibly
        // flipped) copy, which loses a quarter turn of the texture coordinates; a fan around the
        // centre is never taken for a rectangle.
        const TexturedVertex centre{{size.width / 2, size.height / 2}, (uv[0] + uv[2]) / 2};
        for (std::size_t i = 0; i < 4; ++i) {
            vertices[i * 3] = centre;
            vertices[i * 3 + 1] = {corner[i], uv[i]};
            vertices[i * 3 + 2] = {corner[(i + 1) % 4], uv[(i + 1) % 4]};
        }
        drawTexturedTriangles(texture, vertices.data(), 12, world, tint);
        return plan;
    }
    vertices = {TexturedVertex{corner[0], uv[0]}, {corner[1], uv[1]}, {corner[2], uv[2]},
                {corner[0], uv[0]}, {corner[2], uv[2]}, {corner[3], uv[3]}};
    drawTexturedTriangles(texture, vertices.data(), 6, world, tint);
    return plan;
}

}  // namespace engine
