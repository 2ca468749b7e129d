/*
 * Sends touches into a running scene and checks which listeners hear them and in what order. Most
 * tests build nodes with child(), attach logging listeners with listen() and then compare the
 * shared event list. A listener answers the begin of a touch with true to claim it; claimers get
 * the later phases, and one that also swallows keeps the touch from whatever lies behind. Touches
 * come from the fixture's helpers or, for several fingers, straight from the dispatcher.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/touch.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::MultiTouchListener;
using engine::Node;
using engine::Touch;
using engine::TouchListener;

class TouchTest : public vktest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runEmptyScene();
    }

    // A node with a listener that logs "<name>:<phase>" and claims when `claims` is set.
    TouchListener* listen(Node* node, const std::string& name, bool claims, bool swallow) {
        auto* l = TouchListener::create();
        l->setSwallowTouches(swallow);
        // name and claims are captured by value because they are parameters and gone once listen()
        // returns, long before a touch arrives.
        l->onBegan = [this, name, claims](const Touch&) {
            events.push_back(name + ":b");
            return claims;
        };
        l->onMoved = [this, name](const Touch&) { events.push_back(name + ":m"); };
        l->onEnded = [this, name](const Touch&) { events.push_back(name + ":e"); };
        l->onCancelled = [this, name](const Touch&) { events.push_back(name + ":c"); };
        node->addTouchListener(l);
        // Returned so that a test can still change the listener after it is attached, for example
        // to disable it.
        return l;
    }

    Node* child(Node* parent, int z) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }

    engine::Scene* scene = nullptr;
    std::vector<std::string> events;
};

TEST_F(TouchTest, FrontToBackByDrawingOrder) {
    Node* back = child(scene, 0);
    Node* front = child(scene, 0);
    Node* behindBack = child(back, -1);
    Node* onTopOfBack = child(back, 5);
    listen(back, "back", false, false);
    listen(front, "front", false, false);
    listen(behindBack, "behind", false, false);
    listen(onTopOfBack, "top", false, false);
    listen(scene, "scene", false, false);
    // Drawing goes scene, behind, back, top, front, and touches run the other way. The z of 5
    // counts only among the children of back, so top does not rise above front. As no listener
    // claims, only begins are logged.
    tap({1, 1});
    EXPECT_EQ(events, (std::vector<std::string>{"front:b", "top:b", "back:b", "behind:b", "scene:b"}));
}

TEST_F(TouchTest, ClaimedSwallowedTouchStopsAndFollowUpsGoOnlyToClaimers) {
    Node* back = child(scene, 0);
    Node* middle = child(scene, 1);
    Node* front = child(scene, 2);
    // back would claim the touch but never hears of it, since middle swallows it first. front
    // claims without swallowing, so the touch passes on to middle and both get the move and the
    // end.
    listen(back, "back", true, false);
    listen(middle, "middle", true, true);
    listen(front, "front", true, false);
    touchDown({1, 1});
    touchMove({2, 2});
    touchUp({3, 3});
    EXPECT_EQ(events, (std::vector<std::string>{"front:b", "middle:b", "front:m", "middle:m", "front:e", "middle:e"}));
}

TEST_F(TouchTest, FingerThatBeginsAgainCancelsItsOldTouch) {
    listen(child(scene, 0), "a", true, false);
    touchDown({1, 1});
    // The finger was never lifted, so its first touch has to be closed with a cancel before the
    // new begin is delivered; otherwise the listener would see two begins for one end.
    touchDown({5, 5});
    touchUp({5, 5});
    EXPECT_EQ(events, (std::vector<std::string>{"a:b", "a:c", "a:b", "a:e"}));
}

TEST_F(TouchTest, ListenerRemovingItsNodeDuringDispatch) {
    Node* back = child(scene, 0);
    Node* front = child(scene, 1);
    listen(back, "back", true, false);
    engine::WeakRef<Node> weakFront = front;
    auto* l = TouchListener::create();
    // The callback removes its own node and the one next in line, then claims the touch. Neither
    // the end for front nor the begin for back may follow, though the removed nodes are still
    // alive until the frame ends.
    l->onBegan = [&](const Touch&) {
        events.push_back("front:b");
        front->removeFromParent();
        back->removeFromParent();
        return true;
    };
    l->onEnded = [&](const Touch&) { events.push_back("front:e"); };
    front->addTouchListener(l);

    tap({1, 1});
    EXPECT_EQ(events, std::vector<std::string>{"front:b"}) << "removed listeners hear nothing more";
    step();
    EXPECT_TRUE(weakFront.expired());
    tap({1, 1});
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TouchTest, ListenerAddedDuringDispatchWaitsForTheNextTouch) {
    Node* a = child(scene, 0);
    auto* l = TouchListener::create();
    l->onBegan = [&](const Touch&) {
        events.push_back("a:b");
        // The size check adds the listener only in the first tap. The new node lies in front of a,
        // so from the second tap on it is heard before a.
        if (events.size() == 1) listen(child(scene, 9), "late", false, false);
        return false;
    };
    a->addTouchListener(l);
    tap({1, 1});
    tap({1, 1});
    EXPECT_EQ(events, (std::vector<std::string>{"a:b", "late:b", "a:b"}));
}

TEST_F(TouchTest, PausedHiddenAndDisabledListenersAreSkipped) {
    Node* paused = child(scene, 0);
    Node* hiddenParent = child(scene, 1);
    Node* hidden = child(hiddenParent, 0);
    Node* disabled = child(scene, 2);
    listen(paused, "paused", true, true);
    listen(hidden, "hidden", true, true);
    listen(disabled, "disabled", true, true)->setEnabled(false);
    paused->pause();
    // Hides the child through its parent: hidden itself stays visible but must still be skipped.
    hiddenParent->setVisible(false);
    Node* detached = Node::create();
    listen(detached, "detached", true, true);
    // These listeners would all claim and swallow, so a single one wrongly asked would show up in
    // the list.
    tap({1, 1});
    EXPECT_TRUE(events.empty());

    paused->resume();
    // paused lies behind the other two, so hearing it also proves that skipped listeners swallow
    // nothing.
    tap({1, 1});
    EXPECT_EQ(events, (std::vector<std::string>{"paused:b", "paused:e"}));
}

TEST_F(TouchTest, MultiTouchListenerGetsEveryUnswallowedFinger) {
    Node* field = child(scene, 0);
    Node* button = child(scene, 1);
    auto* swallow = TouchListener::create();
    swallow->setSwallowTouches(true);
    // Claims only touches right of x = 500, so of the three fingers below it takes number 2 and
    // lets 1 and 3 through to the field.
    swallow->onBegan = [](const Touch& t) { return t.location.x > 500; };
    button->addTouchListener(swallow);
    std::vector<int> began, moved, ended;
    engine::Vec2 lastDelta;
    auto* multi = MultiTouchListener::create();
    multi->onBegan = [&](const std::vector<Touch>& ts) { for (const auto& t : ts) began.push_back(t.id); };
    multi->onMoved = [&](const std::vector<Touch>& ts) {
        for (const auto& t : ts) moved.push_back(t.id);
        // Only finger 1 is in this list, so the delta is (110 - 100, 120 - 100) = (10, 20). Had
        // finger 2 slipped in, it would be last and give (10, 0).
        lastDelta = ts.back().delta();
    };
    multi->onEnded = [&](const std::vector<Touch>& ts) { for (const auto& t : ts) ended.push_back(t.id); };
    field->addTouchListener(multi);

    auto& dispatcher = engine::Director::instance().touchDispatcher();
    dispatcher.touchesBegan({{1, {100, 100}}, {2, {600, 100}}, {3, {200, 300}}});
    dispatcher.touchesMoved({{1, {110, 120}}, {2, {610, 100}}});
    dispatcher.touchesEnded({{1, {110, 120}}, {2, {610, 100}}, {3, {200, 300}}});
    EXPECT_EQ(began, (std::vector<int>{1, 3}));
    EXPECT_EQ(moved, (std::vector<int>{1}));
    EXPECT_EQ(ended, (std::vector<int>{1, 3}));
    EXPECT_EQ(lastDelta, (engine::Vec2{10, 20}));
    // The swallowed finger must be forgotten on its end too, not only those the field heard.
    EXPECT_EQ(dispatcher.activeTouchCount(), 0u);
}

TEST_F(TouchTest, ModalColorLayerSwallowsEverythingBehindIt) {
    listen(child(scene, 0), "battle", true, false);
    engine::ColorLayer* dialog = engine::ColorLayer::createModal();
    EXPECT_EQ(dialog->color4B(), (engine::Color4B{0, 0, 0, 122}));
    scene->addChild(dialog, 101);
    tap({700, 400});
    EXPECT_TRUE(events.empty());
    // The same tap reaches the battle listener once the dialog is gone, so it was the dialog that
    // held it back and not the position of the tap.
    dialog->removeFromParent();
    tap({700, 400});
    EXPECT_EQ(events, (std::vector<std::string>{"battle:b", "battle:e"}));
}

}  // namespace
