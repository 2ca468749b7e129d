/*
 * Checks when actions reach their ends, counted in frames, for sequences, parallels, repeats,
 * easing, pausing and stopping by tag. The fixture puts one node into an empty scene; the tests
 * run actions on it, advance the director and compare the node's state with values worked out from
 * the durations. Frames of 1/60 s make the durations whole numbers of frames, while frames() takes
 * longer steps that overrun an action's end. Marker callbacks record the frame in which a sequence
 * gets to them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "tests/engine/scene/action_printers.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine;

class ActionTimelineTest : public vktest::EngineFixture {
protected:
    void SetUp() override {
        vktest::EngineFixture::SetUp();
        node = Node::create();
        runEmptyScene()->addChild(node);
    }

    // The frame numbers at which the returned action was reached.
    CallAction* mark(std::vector<int>& frames) {
        // The callback runs inside a frame that frameCount() has not counted yet, hence the + 1: a
        // mark reached during the 60th frame records 60. The vector is held by reference and must
        // outlive the action.
        return CallAction::create([&frames] { frames.push_back(static_cast<int>(Director::instance().frameCount()) + 1); });
    }

    // Advances with steps that do not divide the durations, as a slow frame would.
    void frames(int n, double dt) {
        for (int i = 0; i < n; ++i) Director::instance().frame(dt);
    }

    Node* node = nullptr;
};

TEST_F(ActionTimelineTest, SequenceSwitchesOnTheExactStepAndCarriesTheRest) {
    std::vector<int> reached;
    node->runAction(SequenceAction::create({MoveToAction::create(1, {100, 0}), mark(reached),
                                            MoveToAction::create(1, {100, 100}), mark(reached)}));
    // One step short of 1 s the move must not have arrived. The next step has to finish it and
    // also run the mark, which takes no time of its own.
    step(59);
    EXPECT_LT(node->positionX(), 100);
    step(1);
    EXPECT_EQ(node->position(), Vec2(100, 0));
    EXPECT_EQ(reached, std::vector<int>{60});
    step(60);
    EXPECT_EQ(node->position(), Vec2(100, 100));
    EXPECT_EQ(reached, (std::vector<int>{60, 120}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    // 0.3 s steps: the fourth step ends the first move at 1.0 s and gives its last 0.2 s to the second.
    node->setPosition(0, 0);
    node->runAction(SequenceAction::create({MoveToAction::create(1, {100, 0}), MoveToAction::create(1, {100, 100})}));
    frames(4, 0.3);
    // The carried 0.2 s is a fifth of the second move, so y is 20 of 100. x is exactly 100 because
    // the first move is brought to its end before the second one starts from there.
    EXPECT_NEAR(node->positionY(), 20, 1e-3);
    EXPECT_EQ(node->positionX(), 100);
}

TEST_F(ActionTimelineTest, SequenceOfOneOrNoneAndNullEntries) {
    node->runAction(SequenceAction::create({MoveByAction::create(0.5f, {30, 0})}));
    step(30);
    EXPECT_EQ(node->position(), Vec2(30, 0));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    // A sequence of nothing lasts 0 s, yet it must still be taken off the node after one step
    // instead of staying in its list.
    auto* empty = SequenceAction::create(std::vector<FiniteTimeAction*>{});
    EXPECT_EQ(empty->duration(), 0);
    node->runAction(empty);
    step(1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    // The null entry is dropped with a log line, and the size counts just the move that remains.
    auto* withNull = SequenceAction::create({nullptr, MoveByAction::create(1, {1, 0})});
    EXPECT_EQ(withNull->size(), 1u);
    EXPECT_TRUE(log.contains("SequenceAction: a null action"));
}

TEST_F(ActionTimelineTest, ParallelLastsAsLongAsItsLongestAction) {
    auto* both = ParallelAction::create({MoveToAction::create(1, {60, 0}), FadeOutAction::create(2)});
    EXPECT_EQ(both->duration(), 2);
    node->runAction(both);
    step(60);
    EXPECT_EQ(node->position(), Vec2(60, 0));
    // Halfway through the fade the opacity is 127.5, which rounds to 128.
    EXPECT_EQ(node->opacity(), 128);
    // Moving the node by hand exposes a finished move that still writes its end value: that would
    // pull the node back to (60, 0).
    node->setPosition(5, 5);
    step(59);
    EXPECT_EQ(node->position(), Vec2(5, 5)) << "the finished move leaves the node alone";
    step(1);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// Each cycle takes 30 frames, so cycle k ends on frame 30(k + 1) and the last one on 3000. As 1/60
// has no exact binary form, an error carried from cycle to cycle would in time shift a mark by a
// frame.
TEST_F(ActionTimelineTest, RepeatRunsEveryCycleOnItsExactStepWithoutDrift) {
    std::vector<int> reached;
    node->runAction(RepeatAction::create(
        SequenceAction::create({MoveByAction::create(0.5f, {10, 0}), mark(reached)}), 100));
    step(3000);
    ASSERT_EQ(reached.size(), 100u);
    for (int k = 0; k < 100; ++k) ASSERT_EQ(reached[k], 30 * (k + 1)) << "cycle " << k;
    EXPECT_EQ(node->position(), Vec2(1000, 0));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// The first body lasts 15 frames, which gives 6000 / 15 = 400 marks.
TEST_F(ActionTimelineTest, RepeatForeverKeepsItsBeatAndRunsAnInstantBodyOncePerFrame) {
    std::vector<int> reached;
    node->runAction(RepeatForeverAction::create(SequenceAction::create({DelayAction::create(0.25f), mark(reached)})));
    step(6000);
    ASSERT_EQ(reached.size(), 400u);
    for (int k = 0; k < 400; ++k) ASSERT_EQ(reached[k], 15 * (k + 1)) << "cycle " << k;
    EXPECT_EQ(node->numberOfRunningActions(), 1u);

    int calls = 0;
    // A body of zero length could repeat without end inside one frame. Five calls in five steps
    // show that it runs once per frame.
    node->runAction(RepeatForeverAction::create(CallAction::create([&calls] { ++calls; })));
    step(5);
    EXPECT_EQ(calls, 5);

    // A long step runs every cycle it covers, each from where the last one ended.
    node->stopAllActions();
    node->setPosition(0, 0);
    node->runAction(RepeatForeverAction::create(MoveByAction::create(0.1f, {1, 0})));
    // 1.05 s covers ten cycles of 0.1 s and half of the next, so the node moves 10.5 units.
    frames(1, 1.05);
    EXPECT_NEAR(node->positionX(), 10.5f, 1e-3);
}

// From the second cycle on, the turn to 180 starts at 360, where both directions are equally long.
// The forward one must be taken each time, at 90 degrees a second or 1.5 per frame.
TEST_F(ActionTimelineTest, RotatingToHalfTurnsForeverKeepsSpinningForward) {
    node->runAction(RepeatForeverAction::create(
        SequenceAction::create({RotateToAction::create(2, 180), RotateToAction::create(2, 360)})));
    float turned = 0;
    float last = node->rotation();
    for (int frame = 1; frame <= 960; ++frame) {
        step(1);
        // fmod keeps the sign of its input, so 360 is added first. A wrap from 360 to 1.5 then
        // counts as 1.5, while a backward step of 1.5 becomes 358.5 and fails the limit below.
        const float delta = std::fmod(node->rotation() - last + 360.0f, 360.0f);
        ASSERT_LT(delta, 10.0f) << "frame " << frame;
        turned += delta;
        last = node->rotation();
    }
    EXPECT_NEAR(turned, 4 * 360, 1e-2) << "four full turns in 16 s";
    EXPECT_EQ(node->rotation(), 360);
}

TEST_F(ActionTimelineTest, PausedTargetFreezesExactlyAndResumes) {
    node->runAction(MoveToAction::create(2, {120, 0}));
    step(30);
    const Vec2 frozen = node->position();
    node->pause();
    // The 100 paused frames must not count: the move needs 120 frames and gets 30 before the
    // pause, then 89 and 1 after it.
    step(100);
    EXPECT_EQ(node->position(), frozen);
    node->resume();
    step(89);
    EXPECT_LT(node->positionX(), 120);
    step(1);
    EXPECT_EQ(node->position(), Vec2(120, 0));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTimelineTest, StopByTagStopsOnlyThatAction) {
    Action* walk = MoveByAction::create(2, {100, 0});
    walk->setTag(110);
    Action* fade = FadeOutAction::create(2);
    fade->setTag(7);
    node->runAction(walk);
    node->runAction(fade);
    EXPECT_EQ(node->getActionByTag(110), walk);
    step(60);
    // The walk is halfway here. Its x must stay put from now on, while the fade goes on to its end
    // at frame 120.
    node->stopActionByTag(110);
    EXPECT_EQ(node->getActionByTag(110), nullptr);
    const float stoppedAt = node->positionX();
    step(60);
    EXPECT_EQ(node->positionX(), stoppedAt);
    EXPECT_EQ(node->opacity(), 0);
}

TEST_F(ActionTimelineTest, EasedSequenceAndClonesRunOnTheirOwn) {
    auto* path = SequenceAction::create({MoveByAction::create(1, {50, 0}), MoveByAction::create(1, {0, 50})});
    Node* other = Node::create();
    node->parent()->addChild(other);
    node->runAction(EasedAction::create(path, Ease::SineInOut));
    // The clone is taken while the original is already running inside the easing, and it must
    // neither share that progress nor the node.
    other->runAction(path->clone());
    step(120);
    EXPECT_EQ(node->position(), Vec2(50, 50));
    EXPECT_EQ(other->position(), Vec2(50, 50));
}

}  // namespace
