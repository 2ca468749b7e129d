/*
 * Does the geometry for touch tests, aiming and thrown objects. worldRect supplies the rectangle
 * that isPointInSprite passes to isPointInRect; the other helpers work on their own. Angles are in
 * degrees from the positive x axis towards the positive y axis, while node rotation runs the
 * opposite way. Nothing is kept between calls, and a null node or armature is accepted.
 */
#include <climits>
#include <cmath>

#include "engine/base/log.h"
#include "engine/media/armature.h"
#include "engine/scene/actions/action_bezier.h"
#include "engine/scene/node.h"
#include "game/common/utils.h"

namespace {

// Pi to seven places: the value the angle helpers are defined with.
constexpr float kPi = 3.1415926f;
constexpr float kArcRisePerSecond = 250;

}  // namespace

bool Utils::isPointInRect(engine::Vec2 point, const engine::Rect& rect) {
    return point.x >= rect.minX() && point.x <= rect.maxX() && point.y >= rect.minY() && point.y <= rect.maxY();
}

bool Utils::isPointInSprite(engine::Vec2 point, const engine::Node* sprite) {
    return sprite && isPointInRect(point, worldRect(sprite));
}

engine::Rect Utils::worldRect(const engine::Node* node) {
    if (!node) return {};
    return {node->convertToWorldSpace({0, 0}), node->contentSize()};
}

// An area of 5.8 by 3.2 around (10, 10) becomes 5 by 3 with its corner at (7, 8). Truncation goes
// towards zero, so a corner at -2.5 moves to -2.
engine::Rect Utils::centredArea(engine::Vec2 at, float width, float height) {
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    return {std::trunc(at.x - static_cast<float>(w) / 2), std::trunc(at.y - static_cast<float>(h) / 2),
            static_cast<float>(w), static_cast<float>(h)};
}

float Utils::getDistanceBetween2Points(engine::Vec2 a, engine::Vec2 b) { return a.distance(b); }

// Left-pointing art already faces 180 degrees, so only the difference is applied: a target
// straight up has angle 90 and rotation 90. If both points coincide, the angle is 0.
float Utils::ajustOrientation(engine::Node* node, engine::Vec2 from, engine::Vec2 to) {
    const float angle = std::atan2(to.y - from.y, to.x - from.x) * 180 / kPi;
    if (node) node->setRotation(180 - angle);
    return angle;
}

engine::Vec2 Utils::getOffsetStartPos(float angleDegrees, float distance, engine::Vec2 origin) {
    const float a = angleDegrees * kPi / 180;
    return origin + engine::Vec2{std::cos(a), std::sin(a)} * distance;
}

engine::Rect Utils::getBoneBoundingBox(const engine::Armature* armature, const std::string& boneName) {
    return armature ? armature->boneBoxInParent(boneName) : engine::Rect{};
}

// The rate loses its fraction before the division: speed 0.24 gives 14.4, taken as 14, so 28
// frames last 2 seconds.
float Utils::getStudioMovementLength(int frames, float speedScale) {
    // Whole frames per second as the editor counted them; a rate beyond any int is no animation at all.
    const float rate = speedScale * 60;
    // The bounds are tested before the cast, since converting a float outside int's range is
    // undefined; NaN fails them too and ends as 0.
    const int framesPerSecond = rate >= 1 && rate < static_cast<float>(INT_MAX) ? static_cast<int>(rate) : 0;
    if (framesPerSecond <= 0) {
        engine::log("Utils: an animation played at speed %g never ends; taken as 0 s", speedScale);
        return 0;
    }
    return static_cast<float>(frames) / static_cast<float>(framesPerSecond);
}

engine::FiniteTimeAction* Utils::createParabolaAction(engine::Vec2 start, engine::Vec2 end, float yOffset,
                                                      float duration) {
    engine::BezierPath path;
    path.control1 = start;
    // Halfway to a point 50 right of and 150 above the end, then raised by the flight time. From
    // (0, 0) to (350, 50) in 1 second this is (200, 350), and the path ends at x 320.
    path.control2 = {start.x + ((end.x + 50) - start.x) / 2,
                     start.y + ((end.y + 150) - start.y) / 2 + kArcRisePerSecond * duration};
    path.end = {end.x - 30, end.y + yOffset};
    return engine::BezierToAction::create(duration, path);
}
