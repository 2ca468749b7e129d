/*
 * Builds small node trees and checks draw order, lookup and removal, cascading opacity and colour,
 * bounding boxes, lifecycle events, timers and class casts through the public calls of Node. Tests
 * that depend on entering or on timers first get a running scene from the fixture, attach their
 * nodes to it and then move time with advance(). Their callbacks write to locals captured by
 * reference, which the assertions read once the frames have run. The box test is parameterised:
 * one body runs against each listed placement.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "engine/scene/color_layer.h"
#include "engine/scene/layer.h"
#include "engine/scene/node.h"
#include "engine/scene/node_cast.h"
#include "engine/scene/scene.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

class NodeTest : public vktest::EngineFixture {};

// The node comes back without an owner, so the caller must give it a parent or retain it before
// the frame ends.
Node* named(const std::string& name) {
    Node* n = Node::create();
    n->setName(name);
    return n;
}

// The walk visits the root as well as its children, so with one-letter names the string also shows
// which children are drawn behind the root: those left of its letter.
std::string drawOrder(Node* root) {
    std::string order;
    root->forEachInDrawOrder([&](Node* n) { order += n->name(); });
    return order;
}

TEST_F(NodeTest, ChildrenDrawByZThenInsertionAndNegativeZBeforeTheParent) {
    Node* root = named("R");
    root->addChild(named("a"), 1);
    root->addChild(named("b"), -1);
    root->addChild(named("c"), 1);
    root->addChild(named("d"), 0);
    root->addChild(named("e"), -1);
    EXPECT_EQ(drawOrder(root), "beRdac");

    // Setting the value that a already has must not sort it anew; treated as a late arrival it
    // would land behind c and give beRdca.
    root->getChildByName("a")->setLocalZOrder(1);
    EXPECT_EQ(drawOrder(root), "beRdac") << "same z keeps its place";
    // d leaves its slot right after the root and joins the z 1 group at its end, behind a and c.
    root->getChildByName("d")->setLocalZOrder(1);
    EXPECT_EQ(drawOrder(root), "beRacd") << "a new z goes behind its peers";
}

TEST_F(NodeTest, LookupByTagAndNameAndRemoval) {
    Node* root = Node::create();
    Node* tagged = Node::create();
    root->addChild(tagged, 0, 10017);
    root->addChild(Node::create(), 0, std::string("ProgressBar_1"));
    EXPECT_EQ(root->getChildByTag(10017), tagged);
    EXPECT_EQ(root->getChildByTag(4), nullptr);
    ASSERT_NE(root->getChildByName("ProgressBar_1"), nullptr);

    // tagged can still be read and added again after this, because no frame ends in the test and
    // the release pool still holds the node.
    root->removeChildByTag(10017);
    EXPECT_EQ(tagged->parent(), nullptr);
    root->removeChildByName("ProgressBar_1");
    EXPECT_EQ(root->childCount(), 0u);

    Node* other = Node::create();
    // Removal cleared the parent, so root may take the node again. The attempt by other is then
    // refused with a log entry and changes nothing in the tree.
    root->addChild(tagged);
    other->addChild(tagged);
    EXPECT_EQ(tagged->parent(), root) << "a node with a parent is not stolen";
    EXPECT_TRUE(log.contains("already has a parent"));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    child->setOpacity(128);
    child->setColor({128, 255, 255});
    // With cascading off, which is the default, the child shows its own values although the parent
    // is already dimmed and tinted.
    EXPECT_EQ(child->displayedOpacity(), 128);
    EXPECT_EQ(child->displayedColor(), (engine::Color3B{128, 255, 255}));

    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // Setting the flag updates the child with no setter called on it. Values multiply over 255:
    // opacity is 128 * 128 / 255 = 64, red is 255 * 128 / 255 = 128, and the parent's zero green
    // cancels the child's 255.
    EXPECT_EQ(child->displayedOpacity(), 64);
    EXPECT_EQ(child->displayedColor(), (engine::Color3B{128, 0, 128}));

    Node* grandchild = Node::create();
    child->addChild(grandchild);
    EXPECT_EQ(grandchild->displayedOpacity(), 255) << "the child itself does not cascade";
    child->setCascadeOpacityEnabled(true);
    // The grandchild's own 255 is multiplied by the child's displayed 64, not by its set 128, so
    // the parent's share travels down two levels.
    EXPECT_EQ(grandchild->displayedOpacity(), 64);
}

// One placement of a 40 by 20 node at (10, 10) in its parent. Rotation is in degrees and positive
// values turn clockwise.
struct BoxCase {
    float anchorX, anchorY, scaleX, scaleY, rotation;
    Rect expected;   // in the parent's space; the parent sits at (100, 50) scaled by 2
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const BoxCase& c, std::ostream* out) { *out << "{" << "anchorX=" << c.anchorX << ", anchorY=" << c.anchorY << ", scaleX=" << c.scaleX << ", scaleY=" << c.scaleY << ", rotation=" << c.rotation << "}"; }


class NodeBoxTest : public NodeTest, public ::testing::WithParamInterface<BoxCase> {};

// The anchor is the point of the node that sits at its position, and scale and rotation work
// around it. With anchor (0.5, 0) and scale (2, 0.5) the node becomes 80 by 10 and half its width
// lies left of x = 10, so the box starts at (-30, 10).
TEST_P(NodeBoxTest, BoundingBoxesFollowAnchorScaleAndRotation) {
    const BoxCase c = GetParam();
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* n = Node::create();
    parent->addChild(n);
    n->setContentSize({40, 20});
    n->setPosition(10, 10);
    n->setAnchorPoint({c.anchorX, c.anchorY});
    n->setScale(c.scaleX, c.scaleY);
    n->setRotation(c.rotation);

    const Rect box = n->boundingBox();
    EXPECT_NEAR(box.minX(), c.expected.minX(), 1e-3f);
    EXPECT_NEAR(box.minY(), c.expected.minY(), 1e-3f);
    EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3f);
    EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3f);

    // The parent has no parent of its own, so one doubling and one shift lead to the world: the
    // box (-30, 10, 80, 10) becomes (40, 70, 160, 20).
    const Rect world = n->worldBoundingBox();
    EXPECT_NEAR(world.minX(), 100 + 2 * c.expected.minX(), 1e-3f);
    EXPECT_NEAR(world.minY(), 50 + 2 * c.expected.minY(), 1e-3f);
    EXPECT_NEAR(world.size.width, 2 * c.expected.size.width, 1e-3f);
    EXPECT_NEAR(world.size.height, 2 * c.expected.size.height, 1e-3f);

    // The round trip shows that the two conversions undo each other under this anchor, scale and
    // rotation; where the node really lies is checked by the world box above.
    const Vec2 corner = n->convertToWorldSpace({0, 0});
    const Vec2 back = n->convertToNodeSpace(corner);
    EXPECT_NEAR(back.x, 0, 1e-3f);
    EXPECT_NEAR(back.y, 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, NodeBoxTest,
                         ::testing::Values(BoxCase{0, 0, 1, 1, 0, {10, 10, 40, 20}},
                                           BoxCase{0.5f, 0.5f, 1, 1, 0, {-10, 0, 40, 20}},
                                           BoxCase{0.5f, 0, 2, 0.5f, 0, {-30, 10, 80, 10}},
                                           // clockwise quarter turn about the centre: 20 wide, 40 high
                                           BoxCase{0.5f, 0.5f, 1, 1, 90, {0, -10, 20, 40}},
                                           // about the lower-left corner: the box hangs below the anchor
                                           BoxCase{0, 0, 1, 1, 90, {10, -30, 20, 40}}));

// Logs each lifecycle call before handing it to Node. The base call is what reaches the children,
// so logging first puts a parent's entry ahead of its child's. The hooks use events unchecked, so
// it must be set before the node enters a scene.
struct Recorder : Node {
    std::vector<std::string>* events = nullptr;
    void onEnter() override {
        events->push_back("enter " + name());
        Node::onEnter();
    }
    void onExit() override {
        events->push_back("exit " + name());
        Node::onExit();
    }
    void cleanup() override {
        events->push_back("cleanup " + name());
        Node::cleanup();
    }
};

// The node keeps a bare pointer to the vector, which must therefore outlive the last hook that
// logs into it.
Recorder* recorder(const std::string& name, std::vector<std::string>* events) {
    auto* r = engine::createObject<Recorder>();
    r->setName(name);
    r->events = events;
    return r;
}

TEST_F(NodeTest, EnterExitAndCleanupFollowTheRunningTree) {
    std::vector<std::string> events;
    Node* scene = runEmptyScene();
    Recorder* parent = recorder("p", &events);
    parent->addChild(recorder("c", &events));
    EXPECT_FALSE(parent->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(parent->children()[0]->isRunning());

    // Passing false gives exit without cleanup, and the parent can then enter a second time. The
    // plain removeFromParent() below adds the cleanup entries, which come after both exits.
    parent->removeFromParentAndCleanup(false);
    scene->addChild(parent);
    parent->removeFromParent();
    EXPECT_EQ(events, (std::vector<std::string>{"enter p", "enter c", "exit p", "exit c", "enter p", "enter c",
                                                "exit p", "exit c", "cleanup p", "cleanup c"}));
}

TEST_F(NodeTest, NodeRemovingItselfAndItsParentFromItsTimerIsSafe) {
    Node* scene = runEmptyScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    scene->addChild(parent);
    parent->addChild(child);
    // Weak references watch the nodes without keeping them alive, so their expiry proves that
    // neither the tree nor the scheduler still holds one.
    engine::WeakRef<Node> weakParent = parent;
    engine::WeakRef<Node> weakChild = child;
    int fired = 0;
    child->schedule(
        [&](float) {
            ++fired;
            // Both timers are due in the same frame and the child's runs first. Removing the
            // parent cleans up its timer before its turn, so fired stays at 1.
            child->removeFromParent();
            parent->removeFromParent();
            child->setPosition(1, 1);   // still alive inside its own callback
        },
        0.5f, "vanish");
    parent->schedule([&](float) { ++fired; }, 0.5f, "sibling");

    advance(0.5);
    EXPECT_EQ(fired, 1) << "the parent's timer went with its cleanup";
    EXPECT_TRUE(weakParent.expired());
    EXPECT_TRUE(weakChild.expired());
    advance(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(NodeTest, RemoveAllChildrenFromAChildsTimerEndsEveryone) {
    Node* scene = runEmptyScene();
    int fired = 0;
    for (int i = 0; i < 5; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        n->schedule(
            [&, scene](float) {
                ++fired;
                // All five timers fall due in one frame. The first to run removes its own node and
                // the other four, whose timers must then be skipped although they were already
                // due.
                scene->removeAllChildren();
            },
            0.1f, "wipe");
    }
    advance(0.1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(NodeTest, PauseHoldsTimersUntilResumeAndOnlyRunsWhileInTheScene) {
    Node* scene = runEmptyScene();
    Node* n = Node::create();
    engine::RefPtr<Node> keep(n);   // not in the tree yet: only this keeps it past the frame
    int fired = 0;
    n->schedule([&](float) { ++fired; }, 0.25f, "tick");
    advance(1);
    EXPECT_EQ(fired, 0) << "not in the running scene yet";
    scene->addChild(n);
    advance(1);
    // One second holds four intervals of 0.25 s; the second spent outside the scene is not made
    // up.
    EXPECT_EQ(fired, 4);
    n->pause();
    advance(1);
    EXPECT_EQ(fired, 4);
    n->resume();
    advance(0.5);
    EXPECT_EQ(fired, 6);
    // With the old timer gone, the pause has nothing to hold yet. The new timer still waits, so
    // the paused state belongs to the node and not to the timers it had at the time.
    n->unscheduleAll();
    n->pause();
    n->schedule([&](float) { ++fired; }, 0.25f, "tock");
    advance(1);
    EXPECT_EQ(fired, 6) << "timers scheduled while paused wait for resume";
}

}  // namespace

// nodeCast keeps its answers per class; every ask, first or later, must answer as dynamic_cast does.
TEST_F(NodeTest, NodeCastAnswersAsDynamicCastForEveryClassAskedAgain) {
    Node* root = Node::create();
    std::vector<Node*> nodes{Node::create(), engine::Layer::create(), engine::ColorLayer::create({1, 2, 3, 4}),
                             engine::Scene::create()};
    for (Node* n : nodes) root->addChild(n);
    // The second round repeats the same questions, so an answer stored wrongly or under the wrong
    // class in the first would show up here. The mix of nodes makes both matches and null results
    // occur.
    for (int round = 0; round < 2; ++round) {
        for (Node* n : nodes) {
            EXPECT_EQ(engine::nodeCast<engine::Layer>(n), dynamic_cast<engine::Layer*>(n));
            EXPECT_EQ(engine::nodeCast<engine::ColorLayer>(n), dynamic_cast<engine::ColorLayer*>(n));
            EXPECT_EQ(engine::nodeCast<const engine::Scene>(static_cast<const Node*>(n)),
                      dynamic_cast<const engine::Scene*>(n));
            EXPECT_EQ(engine::nodeCast<Node>(n), n);
        }
    }
    EXPECT_EQ(engine::nodeCast<engine::Layer>(static_cast<Node*>(nullptr)), nullptr);
}
