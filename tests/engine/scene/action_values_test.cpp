/*
 * Runs each kind of timed action on a fresh node and compares what it changes at the start, in the
 * middle and at the end. A table row holds the functions that prepare the node, make the action
 * and read the node back, together with the three expected readings. One parameterized test takes
 * every row through the same 120 frames. Blinking and instant actions have tests of their own,
 * since visibility does not move gradually from one value to another.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/actions/actions.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "tests/engine/scene/action_printers.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine;

// Every action of the table lasts 2 s: 60 steps of 1/60 s are its middle, 120 its end.
constexpr float kDuration = 2;

// The row stores a function that makes the action, not the action itself, so each test run gets a
// new one while the table lives on. The three expected vectors need as many entries as probe
// returns.
struct ValueCase {
    std::string name;
    std::function<void(Node*)> prepare;
    std::function<Action*()> make;
    std::function<std::vector<float>(const Node*)> probe;
    std::vector<float> start;
    std::vector<float> half;
    std::vector<float> end;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }


// The probes all return a list of floats, so one comparison serves points, angles, opacity and
// colours.
std::vector<float> position(const Node* n) { return {n->positionX(), n->positionY()}; }
std::vector<float> scales(const Node* n) { return {n->scaleX(), n->scaleY()}; }
std::vector<float> rotation(const Node* n) { return {n->rotation()}; }
std::vector<float> opacity(const Node* n) { return {static_cast<float>(n->opacity())}; }
std::vector<float> color(const Node* n) {
    const Color3B c = n->color();
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}

std::function<void(Node*)> at(float x, float y) {
    // Captured by value, because the returned function is called long after x and y are gone.
    return [x, y](Node* n) { n->setPosition(x, y); };
}

// A jump is highest in its middle, so one jump is at 50 at half time, while two jumps have just
// landed between them. The Bezier curves are cubic with the node's position as first point: at
// half, y is 3/8 of 100 twice, or 75, and x is 3/8 + 1/8 of 100, or 50. BezierBy adds the node's
// start of (10, 10), giving (60, 85).
const std::vector<ValueCase>& valueCases() {
    // RotateTo goes from 350 to 10 by +20, passing 360 and ending on 10 rather than 370, whereas
    // RotateBy keeps 30 + 720 = 750. TintBy clamps its target before it interpolates: green heads
    // from 100 to 0, not to -100, and is 50 at half. The eased move has covered 0.5^2 = 0.25 of
    // its way by then. The speed case wraps a 4 s move, which at double speed fills the same 2 s.
    static const std::vector<ValueCase> cases = {
        {"MoveTo", at(0, 0), [] { return MoveToAction::create(kDuration, {100, -50}); }, position,
         {0, 0}, {50, -25}, {100, -50}},
        {"MoveBy", at(10, 20), [] { return MoveByAction::create(kDuration, {30, 40}); }, position,
         {10, 20}, {25, 40}, {40, 60}},
        {"JumpToPeaksMidway", at(0, 0), [] { return JumpToAction::create(kDuration, {100, 0}, 50, 1); },
         position, {0, 0}, {50, 50}, {100, 0}},
        {"JumpByLandsBetweenJumps", at(0, 10), [] { return JumpByAction::create(kDuration, {100, 0}, 50, 2); },
         position, {0, 10}, {50, 10}, {100, 10}},
        {"BezierTo", at(0, 0),
         [] { return BezierToAction::create(kDuration, {{0, 100}, {100, 100}, {100, 0}}); }, position,
         {0, 0}, {50, 75}, {100, 0}},
        {"BezierBy", at(10, 10),
         [] { return BezierByAction::create(kDuration, {{0, 100}, {100, 100}, {100, 0}}); }, position,
         {10, 10}, {60, 85}, {110, 10}},
        {"RotateToTakesTheShortWay", [](Node* n) { n->setRotation(350); },
         [] { return RotateToAction::create(kDuration, 10); }, rotation, {350}, {360}, {10}},
        {"RotateToHalfTurnGoesForward", [](Node* n) { n->setRotation(180); },
         [] { return RotateToAction::create(kDuration, 360); }, rotation, {180}, {270}, {360}},
        {"RotateBySeveralTurns", [](Node* n) { n->setRotation(30); },
         [] { return RotateByAction::create(kDuration, 720); }, rotation, {30}, {390}, {750}},
        {"ScaleTo", [](Node*) {}, [] { return ScaleToAction::create(kDuration, 3); }, scales,
         {1, 1}, {2, 2}, {3, 3}},
        {"ScaleToPerAxis", [](Node*) {}, [] { return ScaleToAction::create(kDuration, 2, 0.5f); }, scales,
         {1, 1}, {1.5f, 0.75f}, {2, 0.5f}},
        {"ScaleBy", [](Node* n) { n->setScale(2); }, [] { return ScaleByAction::create(kDuration, 3); },
         scales, {2, 2}, {4, 4}, {6, 6}},
        {"FadeTo", [](Node*) {}, [] { return FadeToAction::create(kDuration, 55); }, opacity,
         {255}, {155}, {55}},
        {"FadeIn", [](Node* n) { n->setOpacity(0); }, [] { return FadeInAction::create(kDuration); },
         opacity, {0}, {128}, {255}},
        {"FadeOut", [](Node*) {}, [] { return FadeOutAction::create(kDuration); }, opacity,
         {255}, {128}, {0}},
        {"TintTo", [](Node*) {}, [] { return TintToAction::create(kDuration, {255, 0, 0}); }, color,
         {255, 255, 255}, {255, 128, 128}, {255, 0, 0}},
        {"TintByClampsEachChannel", [](Node* n) { n->setColor({100, 100, 100}); },
         [] { return TintByAction::create(kDuration, 100, -200, 50); }, color,
         {100, 100, 100}, {150, 50, 125}, {200, 0, 150}},
        {"EasedMoveEndsExactly", at(0, 0),
         [] { return EasedAction::create(MoveToAction::create(kDuration, {100, 0.3f}), Ease::In, 2); },
         position, {0, 0}, {25, 0.075f}, {100, 0.3f}},
        {"SpeedDoublesAnAction", at(0, 0),
         [] { return SpeedAction::create(MoveToAction::create(2 * kDuration, {100, 0}), 2); }, position,
         {0, 0}, {50, 0}, {100, 0}},
    };
    return cases;
}

// EngineFixture is already a GoogleTest fixture, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ActionValueTest : public vktest::EngineFixture, public ::testing::WithParamInterface<ValueCase> {};

void expectNear(const std::vector<float>& actual, const std::vector<float>& expected, const char* when) {
    // Unequal sizes leave this helper before the loop can index past the shorter list. The calling
    // test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3) << when << " #" << i;
}

TEST_P(ActionValueTest, StartsMidwayAndEndsExactlyOnTheStep) {
    const ValueCase& c = GetParam();
    Node* node = Node::create();
    runEmptyScene()->addChild(node);
    c.prepare(node);
    node->runAction(c.make());

    // No frame has run yet, so this shows that starting an action does not move the node.
    expectNear(c.probe(node), c.start, "at start");
    step(60);
    expectNear(c.probe(node), c.half, "at half");
    step(59);
    EXPECT_EQ(node->numberOfRunningActions(), 1u) << "one step before the end";
    step(1);
    // Compared without tolerance, unlike the two readings before: the last step must set the
    // target itself, not a sum that comes near it.
    EXPECT_EQ(c.probe(node), c.end) << "the end value is exact";
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Actions, ActionValueTest, ::testing::ValuesIn(valueCases()),
                         [](const auto& info) { return info.param.name; });

class BlinkTest : public vktest::EngineFixture {};

// A blink takes 30 frames, hidden for the first 15 and visible for the rest. Frame 36 is 6 frames
// into the second blink and hidden, and frame 119 is 29 frames into the fourth and visible. The
// samples keep away from frames 15 and 30, where the state changes.
TEST_F(BlinkTest, HidesForTheFirstHalfOfEachBlinkAndRestoresVisibility) {
    Node* node = Node::create();
    runEmptyScene()->addChild(node);
    node->runAction(BlinkAction::create(2, 4));   // blinks of 0.5 s

    const struct {
        int frame;
        bool visible;
    } expected[] = {{6, false}, {24, true}, {36, false}, {54, true}, {96, false}, {119, true}};
    int frame = 0;
    for (const auto& e : expected) {
        // The table counts frames from the start of the action, so its rows must be in rising
        // order.
        step(e.frame - frame);
        frame = e.frame;
        EXPECT_EQ(node->isVisible(), e.visible) << "frame " << e.frame;
    }
    step(1);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    node->setVisible(false);
    // The action has to restore the visibility it found, not simply show the node at its end.
    node->runAction(BlinkAction::create(1, 3));
    step(60);
    EXPECT_FALSE(node->isVisible()) << "a hidden node stays hidden after blinking";
}

TEST_F(BlinkTest, InstantActionsActOnTheirFirstStep) {
    Node* node = Node::create();
    runEmptyScene()->addChild(node);
    // Starting the sequence changes nothing; a single step then runs both instant actions.
    node->runAction(SequenceAction::create({HideAction::create(), PlaceAction::create({7, 8})}));
    EXPECT_TRUE(node->isVisible());
    step(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->position(), Vec2(7, 8));

    // Shown, hidden, shown: if one of the toggles were skipped or run twice, the node would end up
    // hidden.
    node->runAction(SequenceAction::create({ShowAction::create(), ToggleVisibilityAction::create(),
                                            ToggleVisibilityAction::create()}));
    step(1);
    EXPECT_TRUE(node->isVisible());
}

}  // namespace
