/*
 * Ends actions while they are at work, either from a callback inside the action or by a stop call
 * from the test. The callbacks remove a node, remove its parent, or stop and start actions, and
 * the frames that follow show that nothing of the ended action runs on. Weak references tell
 * whether a removed node is really gone. Frames last 1/60 s, so an action of 0.5 s ends on the
 * 30th.
 */
#include <gtest/gtest.h>

#include "engine/scene/actions/actions.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "tests/engine/scene/action_printers.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace engine;

// Run under ASan: each case ends an action's pass from inside one of its own callbacks.
class ActionCallbackTest : public vktest::EngineFixture {
protected:
    void SetUp() override {
        vktest::EngineFixture::SetUp();
        scene = runEmptyScene();
        node = Node::create();
        scene->addChild(node);
    }

    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(ActionCallbackTest, CallbackRemovingItsNodeMidSequenceEndsTheSequence) {
    bool laterCall = false;
    WeakRef<Node> watch(node);
    // The first move fills frames 1 to 30, so the removal runs on frame 30. The second move, the
    // later call and the endless repeat must all end with it.
    node->runAction(RepeatForeverAction::create(SequenceAction::create({
        MoveByAction::create(0.5f, {10, 0}),
        CallWithNodeAction::create([](Node* n) { n->removeFromParent(); }),
        MoveByAction::create(0.5f, {10, 0}),
        CallAction::create([&laterCall] { laterCall = true; }),
    })));
    step(30);
    EXPECT_FALSE(watch) << "the node dies at the end of the frame that removed it";
    step(60);
    EXPECT_FALSE(laterCall);
}

TEST_F(ActionCallbackTest, RemoveSelfAndRemovingTheParentAreSafe) {
    Node* parent = Node::create();
    scene->addChild(parent);
    Node* child = Node::create();
    parent->addChild(child);
    WeakRef<Node> watchParent(parent);
    WeakRef<Node> watchChild(child);
    // This delay and the parent's fade both end on frame 6, so the parent is removed by its
    // child's callback and by its own action within the same frame.
    child->runAction(SequenceAction::create({DelayAction::create(0.1f),
                                             CallAction::create([parent] { parent->removeFromParent(); }),
                                             MoveByAction::create(1, {5, 5})}));
    parent->runAction(SequenceAction::create({FadeOutAction::create(0.1f), RemoveSelfAction::create()}));
    node->runAction(SequenceAction::create({RemoveSelfAction::create(), FadeOutAction::create(1)}));
    step(6);
    EXPECT_FALSE(watchParent);
    EXPECT_FALSE(watchChild);
    EXPECT_EQ(scene->childCount(), 0u);
    step(60);
}

TEST_F(ActionCallbackTest, CallbackStoppingItsOwnActionsOrStartingOthers) {
    int later = 0;
    Action* self = nullptr;
    // The action's address is known only once runAction returns, so the lambda takes self by
    // reference and reads it on frame 30, after the assignment.
    self = node->runAction(SequenceAction::create({
        DelayAction::create(0.5f),
        CallWithNodeAction::create([&self](Node* n) { n->stopAction(self); }),
        DelayAction::create(0.5f),
        CallAction::create([&later] { ++later; }),
    }));
    step(120);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    // The first of five cycles ends on frame 6, where its callback stops the repeat it belongs to
    // and starts a move. A count of one then shows that no second cycle began.
    node->runAction(RepeatAction::create(
        SequenceAction::create({DelayAction::create(0.1f), CallWithNodeAction::create([](Node* n) {
                                    n->stopAllActions();
                                    n->runAction(MoveToAction::create(1, {42, 0}));
                                })}),
        5));
    step(6);
    EXPECT_EQ(node->numberOfRunningActions(), 1u) << "the repeat ended, the move it started runs";
    step(60);
    EXPECT_EQ(node->position(), Vec2(42, 0));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

}  // namespace

namespace {

class StoppedActionTest : public vktest::EngineFixture {};

// Stopping by tag or all at once must let an action put its target back, as finishing does.
TEST_F(StoppedActionTest, BlinkStoppedMidwayShowsItsNodeAgain) {
    engine::Scene* scene = runEmptyScene();
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    for (bool byTag : {true, false}) {
        engine::Action* blink = node->runAction(engine::BlinkAction::create(1.0f, 4));
        blink->setTag(3);
        step(5);   // a third into the first blink: hidden
        // Without this check, a blink that never hid its node would pass the test.
        ASSERT_FALSE(node->isVisible());
        if (byTag) node->stopActionByTag(3); else node->stopAllActions();
        EXPECT_TRUE(node->isVisible()) << (byTag ? "stopped by tag" : "stopped all");
    }
}

}  // namespace
