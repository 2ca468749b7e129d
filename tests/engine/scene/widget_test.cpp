/*
 * Drives a button and a plain widget with simulated touches, then checks which events reach their
 * listeners and which of the button's looks is showing. The fixture puts one button, built from
 * three 120 × 60 looks, at (500, 300) in an empty scene. The button's listener appends each event
 * type to a shared list, so a test that makes several gestures clears the list between them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/button.h"
#include "engine/scene/scene.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Button;
using engine::Node;
using engine::TouchEventType;
using engine::Widget;

class WidgetTest : public vktest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runEmptyScene();
        normal = look();
        pressed = look();
        disabled = look();
        button = Button::create(normal, pressed, disabled);
        button->setPosition(500, 300);
        button->addTouchEventListener([this](Widget*, TouchEventType type) { events.push_back(type); });
        scene->addChild(button);
    }

    static Node* look() {
        Node* n = Node::create();
        n->setContentSize({120, 60});
        return n;
    }

    Node* shown() const { return button->shownLook(); }

    engine::Scene* scene = nullptr;
    Node* normal = nullptr;
    Node* pressed = nullptr;
    Node* disabled = nullptr;
    Button* button = nullptr;
    std::vector<TouchEventType> events;
};

TEST_F(WidgetTest, ButtonReportsBeganAndEndsInsideOrCancelsOutside) {
    // The button was never given a size of its own; it takes this one from its looks.
    EXPECT_EQ(button->contentSize(), (engine::Size{120, 60}));
    // The box spans x 440 to 560 and y 270 to 330, so this point is inside and (800, 280) is well
    // to the right of it.
    touchDown({450, 280});
    EXPECT_EQ(shown(), pressed);
    touchMove({800, 280});
    EXPECT_EQ(shown(), normal) << "the finger slid off";
    // Coming back inside before the release is what makes the gesture finish with Ended instead of
    // Cancelled.
    touchMove({520, 310});
    touchUp({520, 310});
    EXPECT_EQ(events, (std::vector<TouchEventType>{TouchEventType::Began, TouchEventType::Moved,
                                                   TouchEventType::Moved, TouchEventType::Ended}));
    events.clear();
    drag({500, 300}, {900, 700}, 1);
    EXPECT_EQ(events.back(), TouchEventType::Cancelled);
    events.clear();
    tap({400, 300});
    EXPECT_TRUE(events.empty()) << "outside the 120 × 60 box centred on (500, 300)";
}

TEST_F(WidgetTest, DisabledButtonIgnoresTouchesAndDimmedButtonStillAnswers) {
    button->setEnabled(false);
    EXPECT_EQ(shown(), disabled);
    tap({500, 300});
    EXPECT_TRUE(events.empty());
    button->setEnabled(true);
    button->setBright(false);
    EXPECT_EQ(shown(), disabled);
    tap({500, 300});
    // The two events are Began and Ended: dimming changes the look only, while disabling also
    // stops the touches.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(normal->position(), (engine::Vec2{60, 30})) << "looks are centred";
}

TEST_F(WidgetTest, ButtonSwallowsAndItsCallbackMayRemoveIt) {
    int behind = 0;
    auto* listener = engine::TouchListener::create();
    // The comma expression counts the touch first and then returns true.
    listener->onBegan = [&](const engine::Touch&) { return ++behind, true; };
    scene->addTouchListener(listener);
    button->addTouchEventListener([&](Widget* w, TouchEventType type) {
        if (type == TouchEventType::Ended) w->removeFromParent();
    });
    tap({500, 300});
    step();
    EXPECT_EQ(behind, 0);
    EXPECT_EQ(scene->childCount(), 0u);
    // With the button gone, the same tap reaches the listener, which shows that the earlier zero
    // came from the button and not from a deaf listener.
    tap({500, 300});
    EXPECT_EQ(behind, 1);
}

TEST_F(WidgetTest, PlainWidgetNeedsTouchEnabled) {
    Widget* w = Widget::create();
    w->setContentSize({100, 100});
    w->setPosition(100, 600);
    int began = 0;
    // The comparison adds 1 for Began and 0 for other events.
    w->addTouchEventListener([&](Widget*, TouchEventType t) { began += t == TouchEventType::Began; });
    scene->addChild(w);
    tap({100, 600});
    EXPECT_EQ(began, 0);
    w->setTouchEnabled(true);
    tap({100, 600});
    EXPECT_EQ(began, 1);
}

}  // namespace
