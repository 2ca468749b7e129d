/*
 * Checks rectangles and affine transforms as plain values, without a scene.
 */
#include <gtest/gtest.h>

#include "engine/scene/geometry.h"

namespace {

using engine::AffineTransform;
using engine::Rect;
using engine::Vec2;

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(GeometryTest, RectContainsIntersectsAndUnites) {
    // The rectangle spans x 10 to 40 and y 20 to 60, and its edges belong to it.
    const Rect r{10, 20, 30, 40};
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_TRUE(r.containsPoint({40, 60}));
    EXPECT_FALSE(r.containsPoint({40.01f, 30}));
    EXPECT_TRUE(r.intersects(Rect{40, 60, 5, 5})) << "shared corner";
    EXPECT_FALSE(r.intersects(Rect{41, 20, 5, 5}));
    EXPECT_EQ(r.unionWith(Rect{0, 0, 5, 5}), (Rect{0, 0, 40, 60}));
}

TEST(GeometryTest, TransformsComposeInvertAndBoundRects) {
    const AffineTransform rotate = AffineTransform::rotation(90);   // clockwise: +x goes to -y
    expectNear(rotate.apply(Vec2{1, 0}), {0, -1});
    // The first argument is applied first: (1, 1) scales to (2, 3), then moves to (7, 10). The
    // other order would give (12, 24).
    const AffineTransform t =
        AffineTransform::multiply(AffineTransform::scaling(2, 3), AffineTransform::translation(5, 7));
    expectNear(t.apply(Vec2{1, 1}), {7, 10});
    expectNear(t.inverted().apply(Vec2{7, 10}), {1, 1});
    // A scale of 0 has no inverse; the result leaves the point unchanged.
    expectNear(AffineTransform::scaling(0, 1).inverted().apply(Vec2{3, 4}), {3, 4});

    // Corner (4, 2) lands on (2, -4), so width and height swap.
    const Rect box = rotate.apply(Rect{0, 0, 4, 2});
    EXPECT_NEAR(box.minX(), 0, 1e-4f);
    EXPECT_NEAR(box.minY(), -4, 1e-4f);
    EXPECT_NEAR(box.size.width, 2, 1e-4f);
    EXPECT_NEAR(box.size.height, 4, 1e-4f);
}

}  // namespace
