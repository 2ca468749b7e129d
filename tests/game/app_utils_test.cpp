/*
 * Checks the game's general helpers: number and clock texts, splitting, hit tests, angles,
 * ready-made actions, node removal and digit labels. The text and rectangle tests are pure calls
 * without the engine. The others use the application fixture, and those about motion put a node in
 * a running scene, advance simulated time and compare its position or scale at chosen moments.
 */
#include <cmath>

#include "engine/media/armature.h"
#include "engine/media/label_atlas.h"
#include "engine/media/texture_cache.h"
#include "engine/scene/actions/action_bezier.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/common/utils.h"
#include "game/common/vk_animation.h"
#include "tests/game/app_fixture.h"

namespace {

using engine::Rect;
using engine::Vec2;

class UtilsTest : public vktest::AppFixture {};

TEST(UtilsTextTest, NumbersAreGroupedByThousands) {
    struct Case {
        int value;
        const char* text;
    };
    // Groups after the first are padded to three digits, so 1001 becomes "1:001" and not "1:1".
    // The last case is the largest 32-bit int.
    for (const Case c : {Case{0, "0"}, Case{7, "7"}, Case{999, "999"}, Case{1000, "1:000"}, Case{1001, "1:001"},
                         Case{1234567, "1:234:567"}, Case{1000000, "1:000:000"}, Case{2147483647, "2:147:483:647"}}) {
        // The old text shows that the helper replaces the output and does not append to it.
        std::string out = "old";
        Utils::getFormatString4Num(c.value, out);
        EXPECT_EQ(out, c.text) << c.value;
    }
}

TEST(UtilsTextTest, ClockTextsDropTheHoursWhenZeroAndNegativeParts) {
    struct Case {
        int h, m, s;
        const char* text;
    };
    // Zero hours are left out, but zero minutes and seconds stay as "00". A negative part is
    // dropped: (12, -1, 5) gives "12:05", while negative seconds keep the colon after the minutes,
    // as in "03:".
    for (const Case c : {Case{1, 2, 3, "01:02:03"}, Case{0, 0, 0, "00:00"}, Case{0, 5, 7, "05:07"},
                         Case{-1, -1, 42, "42"}, Case{12, -1, 5, "12:05"}, Case{0, 3, -1, "03:"}}) {
        std::string out = "old";
        Utils::getFormatString4Time(c.h, c.m, c.s, out);
        EXPECT_EQ(out, c.text) << c.h << " " << c.m << " " << c.s;
    }
}

TEST(UtilsTextTest, SplitKeepsEmptyPartsAndTheLastOne) {
    struct Case {
        const char* text;
        const char* separators;
        std::vector<std::string> parts;
    };
    // Each character of the separator text splits on its own, and n separators give n + 1 parts.
    // "a,,b," has three commas and so four parts, two of them empty.
    const Case cases[] = {
        {"a,,b,", ",", {"a", "", "b", ""}},
        {"plain", ",", {"plain"}},
        {"", ",", {""}},
        {"a;b,c", ",;", {"a", "b", "c"}},
        {",", ",", {"", ""}},
    };
    for (const Case& c : cases) {
        // The entry already present shows that split appends to the vector without clearing it.
        std::vector<std::string> parts = {"kept"};
        split(c.text, c.separators, parts);
        std::vector<std::string> expected = {"kept"};
        expected.insert(expected.end(), c.parts.begin(), c.parts.end());
        EXPECT_EQ(parts, expected) << c.text;
    }
}

TEST(UtilsGeometryTest, RectanglesIncludeAllFourEdges) {
    // The rectangle spans x 10 to 40 and y 20 to 60; the points below lie exactly on those edges,
    // then a tenth outside them.
    const Rect r{10, 20, 30, 40};
    for (const Vec2 p : {Vec2{10, 30}, Vec2{40, 30}, Vec2{20, 20}, Vec2{20, 60}, Vec2{10, 20}, Vec2{40, 60}}) {
        EXPECT_TRUE(Utils::isPointInRect(p, r)) << p.x << "," << p.y;
    }
    for (const Vec2 p : {Vec2{9.9f, 30}, Vec2{40.1f, 30}, Vec2{20, 19.9f}, Vec2{20, 60.1f}}) {
        EXPECT_FALSE(Utils::isPointInRect(p, r)) << p.x << "," << p.y;
    }
}

TEST_F(UtilsTest, AnglesDistancesAndAnimationLengths) {
    EXPECT_FLOAT_EQ(Utils::getDistanceBetween2Points({0, 0}, {3, 4}), 5);

    engine::RefPtr<engine::Node> arrow(engine::Node::create());
    // The result is the direction in degrees, counter-clockwise from the x axis. The node's
    // rotation becomes 180 minus it: 45 gives 135, and 180 gives 0.
    EXPECT_NEAR(Utils::ajustOrientation(arrow.get(), {0, 0}, {10, 10}), 45, 1e-4);
    EXPECT_NEAR(arrow->rotation(), 135, 1e-4);
    EXPECT_NEAR(Utils::ajustOrientation(arrow.get(), {0, 0}, {-10, 0}), 180, 1e-4);
    EXPECT_NEAR(arrow->rotation(), 0, 1e-4);

    // Ten units from (5, 5) at 90 degrees is straight up, hence (5, 15).
    const Vec2 p = Utils::getOffsetStartPos(90, 10, {5, 5});
    EXPECT_NEAR(p.x, 5, 1e-4);
    EXPECT_NEAR(p.y, 15, 1e-4);

    // The length is the frame count divided by trunc(60 * speed), so 30 frames at half speed take
    // 30 / 30 = 1 second.
    EXPECT_FLOAT_EQ(Utils::getStudioMovementLength(60, 1), 1);
    EXPECT_FLOAT_EQ(Utils::getStudioMovementLength(30, 0.5f), 1);
    EXPECT_FLOAT_EQ(Utils::getStudioMovementLength(45, 0.76f), 1);   // 45 frames at trunc(45.6) per second
    // 60 * 0.01 truncates to a rate of 0, which must give length 0 and not a division by zero.
    EXPECT_FLOAT_EQ(Utils::getStudioMovementLength(10, 0.01f), 0);
    // Rates no int holds (a movement of 1e-9 s) are no animation, not an overflow.
    EXPECT_FLOAT_EQ(Utils::getStudioMovementLength(10, 1.6e8f), 0);
    EXPECT_FLOAT_EQ(Utils::getStudioMovementLength(10, INFINITY), 0);
    EXPECT_FLOAT_EQ(Utils::getStudioMovementLength(10, NAN), 0);
}

TEST_F(UtilsTest, SpriteHitAreaIsItsContentAtItsWorldOrigin) {
    engine::Scene* scene = runEmptyScene();
    engine::Node* holder = engine::Node::create();
    holder->setPosition(100, 100);
    scene->addChild(holder);
    engine::Node* sprite = engine::Node::create();
    sprite->setContentSize({50, 20});
    sprite->setAnchorPoint({0.5f, 0.5f});
    // Centred at (25, 10), the 50 x 20 sprite has its lower left corner on the holder's origin, so
    // in the world it covers x 100 to 150 and y 100 to 120, edges included.
    sprite->setPosition(25, 10);
    holder->addChild(sprite);

    EXPECT_TRUE(Utils::isPointInSprite({100, 100}, sprite));
    EXPECT_TRUE(Utils::isPointInSprite({150, 120}, sprite));
    EXPECT_FALSE(Utils::isPointInSprite({151, 110}, sprite));
    EXPECT_FALSE(Utils::isPointInSprite({99, 110}, sprite));
}

TEST_F(UtilsTest, BoneBoxIsInTheArmaturesParentSpace) {
    auto data = std::make_shared<engine::ArmatureData>();
    data->name = "test_bee";
    data->bones.push_back({"body", "", Rect{0, 0, 40, 20}, Vec2{20, 10}, "", 0, -1});
    data->restBounds = Rect{0, 0, 40, 20};
    engine::RefPtr<engine::Armature> bee(engine::Armature::createWithData(data));
    ASSERT_TRUE(bee);
    bee->setPosition(100, 50);
    // The armature's scale and position must both show in the box: the 40 x 20 bone becomes 80 x
    // 40 and contains (100, 50).
    bee->setScale(2);

    const Rect box = Utils::getBoneBoundingBox(bee.get(), "body");
    EXPECT_NEAR(box.size.width, 80, 1e-3);
    EXPECT_NEAR(box.size.height, 40, 1e-3);
    EXPECT_TRUE(Utils::isPointInRect({100, 50}, box));
    // An unknown bone and a null armature both give an empty rectangle.
    EXPECT_EQ(Utils::getBoneBoundingBox(bee.get(), "wing"), Rect{});
    EXPECT_EQ(Utils::getBoneBoundingBox(nullptr, "body"), Rect{});
}

TEST_F(UtilsTest, ThrownThingsFlyAnArcThatRisesWithTheFlightTime) {
    engine::Scene* scene = runEmptyScene();
    engine::Node* rock = engine::Node::create();
    rock->setPosition(100, 200);
    scene->addChild(rock);
    rock->runAction(Utils::createParabolaAction({100, 200}, {600, 300}, 20, 1));

    // The height is sampled each frame because the landing point alone would not tell an arc from
    // a straight line.
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        step();
        highest = std::max(highest, rock->positionY());
    }
    // The flight ends at (570, 320), 30 left of and 20 above the target passed in.
    EXPECT_NEAR(rock->positionX(), 570, 1e-3);
    EXPECT_NEAR(rock->positionY(), 320, 1e-3);
    // Second control point at y = 200 + (450 - 200) / 2 + 250 = 575, so the arc climbs well above both ends.
    EXPECT_GT(highest, 380);
}

TEST_F(UtilsTest, PopupGrowsFromATenthAndSettlesAtFullSize) {
    engine::Scene* scene = runEmptyScene();
    engine::Node* dialog = engine::Node::create();
    scene->addChild(dialog);
    Utils::runWindowsPopupAction(dialog);
    // The small scale is set by the call itself, before a frame has run, so the dialog does not
    // flash at full size.
    EXPECT_FLOAT_EQ(dialog->scale(), 0.1f);
    advance(0.2);
    EXPECT_NEAR(dialog->scale(), 1, 1e-4);
    advance(0.05);
    // The expected value is five sixths of the way from 1 to 1.02, about 1.0167.
    EXPECT_NEAR(dialog->scale(), 1 + 0.02 * 5 / 6, 1e-4);   // overshooting toward 1.02
    advance(0.2);
    EXPECT_FLOAT_EQ(dialog->scale(), 1);
    EXPECT_EQ(dialog->numberOfRunningActions(), 0u);
}

TEST_F(UtilsTest, RemovalFromItsOwnCallbackKeepsTheNodeForTheFrame) {
    engine::Scene* scene = runEmptyScene();
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    // A weak reference sees the node die without keeping it alive.
    engine::WeakRef<engine::Node> watch(node);
    bool stillAlive = false;
    node->scheduleOnce(
        [&](float) {
            // The node owns the callback now running, so freeing it at once would destroy the
            // callback and its captures in mid-call. The helper detaches the node immediately and
            // lets it die later.
            Utils::myRemoveFromParentAndCleanup(node);
            stillAlive = watch && node->parent() == nullptr;
        },
        0.1f, "remove");
    advance(0.2);
    EXPECT_TRUE(stillAlive);
    EXPECT_FALSE(watch);
    Utils::myRemoveFromParentAndCleanup(nullptr);
}

TEST_F(UtilsTest, NumberLabelsCutTheirGlyphCellsFromTheDigitPicture) {
    engine::Scene* scene = runEmptyScene();
    engine::Texture* digits = engine::TextureCache::makePlaceholder("digits", {110, 24});
    // Several labels share this texture, so the test holds its own reference to it.
    engine::RefPtr<engine::Texture> keep(digits);

    engine::LabelAtlas* plain = Utils::addLabelAtlas(305, digits, scene, {50, 60});
    EXPECT_EQ(plain->string(), "305");
    // A plain number needs ten glyphs, so a cell is 110 / 10 = 11 wide.
    EXPECT_EQ(plain->cellWidth(), 11);
    EXPECT_EQ(plain->cellHeight(), 24);
    EXPECT_EQ(plain->anchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(plain->position(), (Vec2{50, 60}));
    EXPECT_EQ(plain->localZOrder(), 1);
    EXPECT_EQ(plain->parent(), scene);
    Utils::updateLabelAtlas(plain, 42);
    EXPECT_EQ(plain->string(), "42");
    Utils::updateLabelAtlas(nullptr, 1);

    engine::LabelAtlas* grouped = Utils::addFormatNum(nullptr, {0, 0}, 12345, {1, 0.5f}, digits);
    EXPECT_EQ(grouped->string(), "12:345");
    // Grouped numbers also need ":", which follows "9" in ASCII, so the same picture is cut into
    // eleven cells of 10.
    EXPECT_EQ(grouped->cellWidth(), 10);
    EXPECT_EQ(grouped->anchorPoint(), (Vec2{1, 0.5f}));
    Utils::updateFormatNum(grouped, 1000);
    EXPECT_EQ(grouped->string(), "1:000");

    // A negative number yields no label at all.
    EXPECT_EQ(Utils::addFormatNum(scene, {0, 0}, -1, {0, 0}, std::string("num.png")), nullptr);
    EXPECT_EQ(Utils::addFormatNum(scene, {0, 0}, 5, {0, 0}, std::string()), nullptr);

    engine::LabelAtlas* clock = Utils::addTimeFormatNum(scene, {5, 5}, 0, 4, 9, {0.5f, 0.5f}, digits, 11);
    EXPECT_EQ(clock->string(), "04:09");
    EXPECT_EQ(clock->cellWidth(), 10);
}

TEST_F(UtilsTest, FlyInSettlesJustRightOfTheScreenCentreWithAWobble) {
    // A fractional width makes the truncation of the target visible. TearDown puts the saved size
    // back.
    AppState::_ScreenSize = {1365.333f, 768};
    engine::Scene* scene = runEmptyScene();
    engine::Node* panel = engine::Node::create();
    panel->setPosition(2000, 384);
    scene->addChild(panel);
    panel->runAction(VkAnimation::getLeftSideFlyInSeq());

    const float x = 1069;   // trunc(682.67 + 386.5)
    advance(0.2);
    // The panel comes from the right, so it first passes the target by 7, swings back 7 to the
    // other side and then rests on it.
    EXPECT_NEAR(panel->positionX(), x - 7, 1e-3);
    advance(0.05);
    EXPECT_NEAR(panel->positionX(), x + 7, 1e-3);
    advance(0.1);
    EXPECT_NEAR(panel->positionX(), x, 1e-3);
    EXPECT_FLOAT_EQ(panel->positionY(), 384);
}

}  // namespace
