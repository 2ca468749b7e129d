/*
 * Checks object lifetime: reference counts, the release pool that frees unowned objects, and weak
 * references that turn null when their object dies. Small local types report from their
 * destructors into variables of the test, so these variables must outlive the objects. Frames are
 * ended with step(), or the pool is emptied directly with drain().
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Node;
using engine::ReleasePool;
using engine::WeakRef;

class RefTest : public vktest::EngineFixture {};

// ok decides what init() returns, which lets a test force createObject to fail; each destruction
// adds one to the shared counter.
struct Probe : engine::Ref {
    explicit Probe(bool ok, int* destroyed) : ok_(ok), destroyed_(destroyed) {}
    ~Probe() override { ++*destroyed_; }
    bool init() { return ok_; }
    bool ok_;
    int* destroyed_;
};

TEST_F(RefTest, CreateSucceedsIntoThePoolAndFailureDeletesAtOnce) {
    int destroyed = 0;
    Probe* made = engine::createObject<Probe>(true, &destroyed);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->refCount(), 1);
    EXPECT_TRUE(ReleasePool::instance().contains(made));

    EXPECT_EQ(engine::createObject<Probe>(false, &destroyed), nullptr);
    EXPECT_EQ(destroyed, 1);

    ReleasePool::instance().drain();
    EXPECT_EQ(destroyed, 2);
}

TEST_F(RefTest, RetainedObjectSurvivesTheFrameAndRefPtrReleasesIt) {
    int destroyed = 0;
    {
        engine::RefPtr<Probe> held(engine::createObject<Probe>(true, &destroyed));
        step();
        EXPECT_EQ(destroyed, 0);
        // The frame's end took the pool's reference, so the one left is that of held, and leaving
        // the block destroys the probe.
        EXPECT_EQ(held->refCount(), 1);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST_F(RefTest, WeakRefReadsNullOnceTheNodeDies) {
    Node* scene = runEmptyScene();
    Node* monster = Node::create();
    scene->addChild(monster);
    std::vector<WeakRef<Node>> monsters{monster, monster};
    const WeakRef<Node> copy = monsters[0];
    step();
    EXPECT_EQ(monsters[0].get(), monster);

    monster->removeFromParent();
    EXPECT_EQ(monsters[1].get(), monster) << "a removed node lives until the frame ends";
    step();
    EXPECT_EQ(monsters[0].get(), nullptr);
    EXPECT_TRUE(copy.expired());
    // monster is dangling by now and serves only as an address to compare with; the weak reference
    // still remembers it while get() gives null.
    EXPECT_TRUE(monsters[1].refersTo(monster)) << "dead entries can still be found and erased";
    std::erase_if(monsters, [](const WeakRef<Node>& w) { return w.expired(); });
    EXPECT_TRUE(monsters.empty());
}

// A child's destructor looking at its parent through a weak reference saw a half-destroyed parent alive.
TEST_F(RefTest, AWeakRefReadsDeadFromTheStartOfTheDestructor) {
    struct Child : Node {
        explicit Child(bool& out) : parentAlive(out) {}
        ~Child() override { parentAlive = parent.get() != nullptr; }
        WeakRef<Node> parent;
        bool& parentAlive;
    };
    Node* parent = Node::create();
    parent->retain();
    // Starts as true so that only a child destructor that ran and read null can turn it false.
    bool parentAliveInChild = true;
    auto* child = new Child(parentAliveInChild);
    child->parent = parent;
    parent->addChild(child);
    // The parent now holds the only reference to the child, so the child dies inside the parent's
    // destruction, the moment under test.
    child->release();
    bool callbackRan = false;
    auto answer = engine::tiedTo(parent->asyncOwner(), [&callbackRan] { callbackRan = true; });
    // Takes away the pool's reference to the parent and leaves the one from retain(), so the
    // release() that follows destroys it at a known point.
    ReleasePool::instance().drain();
    parent->release();
    EXPECT_FALSE(parentAliveInChild);
    answer();
    EXPECT_FALSE(callbackRan) << "a callback tied to a dead owner is dropped";
}

TEST_F(RefTest, DrainReleasesObjectsAutoreleasedByDestructors) {
    struct Chain : engine::Ref {
        Chain(int depth, int* destroyed) : depth_(depth), destroyed_(destroyed) {}
        ~Chain() override {
            ++*destroyed_;
            // Puts a new object into the pool while the pool is being drained. Depths 3, 2, 1 and
            // 0 die in turn, which makes four, so one drain must go on until nothing is left.
            if (depth_ > 0) (new Chain(depth_ - 1, destroyed_))->autorelease();
        }
        int depth_;
        int* destroyed_;
    };
    int destroyed = 0;
    (new Chain(3, &destroyed))->autorelease();
    ReleasePool::instance().drain();
    EXPECT_EQ(destroyed, 4);
    EXPECT_EQ(ReleasePool::instance().size(), 0u);
}

}  // namespace
