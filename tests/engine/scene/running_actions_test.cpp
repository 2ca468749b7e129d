/*
 * Runs actions on nodes frame by frame and checks when they update, end, pause and vanish. The
 * fixture puts one node into a running scene; tests hand it a Slide, which records its progress,
 * or a Call, which runs a function in the middle of a step. step() moves time by frames of 1/60 s,
 * and the assertions read the node's position or the action's counters. A test that reads an
 * action after it may have ended holds it in a RefPtr, since the manager lets go of finished and
 * stopped actions.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/action.h"
#include "engine/scene/action_manager.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Action;
using engine::Node;

// Moves x by `dx` over its duration and counts its updates.
struct Slide : engine::IntervalAction {
    // The duration is set here because createObject calls init() without arguments.
    Slide(float duration, float dx) : dx_(dx) { initWithDuration(duration); }
    bool init() { return true; }
    static Slide* create(float duration, float dx) { return engine::createObject<Slide>(duration, dx); }
    Action* clone() const override { return create(duration(), dx_); }
    void startWithTarget(Node* target) override {
        // The base call comes first because it sets the target that update() later moves. The
        // start position is read here and not at creation, so the slide begins wherever the node
        // then stands.
        IntervalAction::startWithTarget(target);
        startX_ = target->positionX();
    }
    void update(float t) override {
        ++updates;
        lastT = t;
        // Computed from the start and not added up step by step, so rounding does not pile up and
        // t = 1 gives exactly startX_ + dx_.
        target()->setPositionX(startX_ + dx_ * t);
    }
    float dx_;
    float startX_ = 0;
    int updates = 0;
    // -1 means that no update has happened yet.
    float lastT = -1;
};

// Runs a function on its step.
struct Call : engine::InstantAction {
    explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}
    bool init() { return true; }
    static Call* create(std::function<void()> fn) { return engine::createObject<Call>(std::move(fn)); }
    Action* clone() const override { return create(fn_); }
    void update(float) override { fn_(); }
    std::function<void()> fn_;
};

class RunningActionsTest : public vktest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runEmptyScene();
        node = Node::create();
        scene->addChild(node);
    }
    engine::Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(RunningActionsTest, TwoSecondMoveEndsExactlyAfter120Steps) {
    Slide* slide = Slide::create(2.0f, 300);
    engine::RefPtr<Slide> hold(slide);
    node->runAction(slide);
    step(119);
    // After 119 of 120 steps the node is near 297.5. The first step already counts 1/60 s, so the
    // last one falls on step 120 and not 121.
    EXPECT_LT(node->positionX(), 300);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    step();
    EXPECT_EQ(node->positionX(), 300.0f);
    EXPECT_EQ(slide->lastT, 1.0f);
    EXPECT_EQ(slide->updates, 120);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

struct DurationCase {
    float duration;
    int steps;   // frames of 1/60 s until t reaches 1
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const DurationCase& c, std::ostream* out) { *out << "{" << "duration=" << c.duration << ", steps=" << c.steps << "}"; }


class ActionDurationTest : public RunningActionsTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(ActionDurationTest, LastStepLandsOnOne) {
    const DurationCase c = GetParam();
    engine::RefPtr<Slide> slide(Slide::create(c.duration, 10));
    node->runAction(slide.get());
    step(c.steps - 1);
    EXPECT_LT(slide->lastT, 1.0f);
    step();
    EXPECT_EQ(slide->lastT, 1.0f);
    EXPECT_EQ(slide->updates, c.steps);
}

INSTANTIATE_TEST_SUITE_P(Cases, ActionDurationTest,
                         ::testing::Values(DurationCase{0.05f, 3}, DurationCase{0.3f, 18}, DurationCase{1.5f, 90},
                                           DurationCase{0.02f, 2}, DurationCase{60.0f, 3600}));

TEST_F(RunningActionsTest, TagsStopAndLookUp) {
    Action* a = node->runAction(Slide::create(1, 10));
    a->setTag(7);
    node->runAction(Slide::create(1, 10));
    EXPECT_EQ(node->getActionByTag(7), a);
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
    // Only the tagged action goes; the untagged one keeps running until stopAllActions().
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    node->stopAllActions();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(RunningActionsTest, ActionCallbacksMayRemoveActionsNodesAndEverything) {
    Node* other = Node::create();
    scene->addChild(other);
    engine::WeakRef<Node> weakNode = node;
    node->runAction(Call::create([&] {
        // This stops the very action whose function is running, along with the Slide queued behind
        // it, so the manager has to cope with its list changing in mid-step.
        node->stopAllActions();
        other->removeFromParent();
        node->removeFromParent();
        node->runAction(Slide::create(1, 5));   // on a removed node: never runs
    }));
    node->runAction(Slide::create(1, 10));
    engine::RefPtr<Slide> otherSlide(Slide::create(1, 10));
    other->runAction(otherSlide.get());   // stepped after the node's actions
    step();
    EXPECT_EQ(otherSlide->updates, 0) << "the other node left before its turn";
    step();
    EXPECT_TRUE(weakNode.expired());
    EXPECT_EQ(engine::Director::instance().actionManager().countFor(other), 0u);
}

TEST_F(RunningActionsTest, PausedNodeKeepsItsActionsWaiting) {
    engine::RefPtr<Slide> slide(Slide::create(1, 60));
    node->runAction(slide.get());
    step(30);
    node->pause();
    step(30);
    // The paused steps neither update the action nor use up its time: 30 steps before and 30 after
    // the pause make the full second.
    EXPECT_EQ(slide->updates, 30);
    node->resume();
    step(30);
    EXPECT_EQ(node->positionX(), 60.0f);

    Node* offstage = Node::create();
    // The node has no parent yet, so without this reference it would die at the end of the first
    // frame.
    engine::RefPtr<Node> keep(offstage);
    engine::RefPtr<Slide> waiting(Slide::create(1, 60));
    offstage->runAction(waiting.get());
    step(10);
    EXPECT_EQ(waiting->updates, 0) << "actions start when the node enters the running scene";
    scene->addChild(offstage);
    // The ten steps offstage do not count, so the slide needs its full 60 from here.
    step(60);
    EXPECT_EQ(offstage->positionX(), 60.0f);
}

TEST_F(RunningActionsTest, DirectorPauseFreezesActions) {
    engine::RefPtr<Slide> slide(Slide::create(1, 60));
    node->runAction(slide.get());
    engine::Director::instance().pause();
    step(60);
    EXPECT_EQ(slide->updates, 0);
    engine::Director::instance().resume();
    // The action starts from its beginning after the pause and needs its whole second of steps to
    // reach 1.
    step(60);
    EXPECT_EQ(slide->lastT, 1.0f);
}

}  // namespace
