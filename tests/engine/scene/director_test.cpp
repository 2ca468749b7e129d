/*
 * Tests the shared director: how it maps window pixels to design units, moves between scenes,
 * pauses and runs frames. The resolution tests set a frame size and compare the visible area with
 * worked numbers. The scene tests append enter, exit and cleanup marks to one string, so one
 * comparison checks both which hooks ran and in what order. Push, replace and pop only request a
 * change that happens at the end of a frame, so a test must run a frame before it looks at the
 * result.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "engine/base/main_thread_queue.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/notification_center.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/touch.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Director;
using engine::ResolutionPolicy;
using engine::Scene;
using engine::Size;
using engine::Vec2;

class DirectorTest : public vktest::EngineFixture {
protected:
    Director& director = Director::instance();
    std::string events;   // outlives the scenes, which end in TearDown
};

// One row of the resolution table: frame is in window pixels, visible and origin are the expected
// results in design units.
struct ResolutionCase {
    Size frame;
    ResolutionPolicy policy;
    Size visible;
    Vec2 origin;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const ResolutionCase& c, std::ostream* out) { *out << "{" << "frame=" << c.frame.width << "x" << c.frame.height << ", policy=" << static_cast<long long>(c.policy) << ", visible=" << c.visible.width << "x" << c.visible.height << ", origin=" << "(" << c.origin.x << ", " << c.origin.y << ")" << "}"; }


class DirectorResolutionTest : public DirectorTest, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(DirectorResolutionTest, VisibleAreaFollowsThePolicy) {
    const ResolutionCase c = GetParam();
    director.setFrameSize(c.frame);
    director.setDesignResolution({1024, 768}, c.policy);
    EXPECT_NEAR(director.visibleSize().width, c.visible.width, 0.05f);
    EXPECT_NEAR(director.visibleSize().height, c.visible.height, 0.05f);
    EXPECT_NEAR(director.visibleOrigin().x, c.origin.x, 0.05f);
    EXPECT_NEAR(director.visibleOrigin().y, c.origin.y, 0.05f);

    // Unless letterboxed, the window's top-left pixel is the visible area's top-left corner.
    if (c.policy != ResolutionPolicy::ShowAll) {
        // Window y grows downwards and design y upwards, so pixel (0, 0) lies at origin.y plus the
        // visible height; for the NoBorder row that is 96 + 576 = 672.
        const Vec2 topLeft = director.screenToDesign({0, 0});
        EXPECT_NEAR(topLeft.x, c.origin.x, 0.05f);
        EXPECT_NEAR(topLeft.y, c.origin.y + c.visible.height, 0.05f);
    }
    const Vec2 p = director.designToScreen(director.screenToDesign({123, 456}));
    EXPECT_NEAR(p.x, 123, 0.01f);
    EXPECT_NEAR(p.y, 456, 0.01f);
}

// At 1920x1080 the height scale is 1080 / 768 = 1.40625 and the width scale 1920 / 1024 = 1.875.
// FixedHeight therefore shows 1920 / 1.40625 = 1365.33 units across, and FixedWidth 1080 / 1.875 =
// 576 units upwards. NoBorder takes the larger scale and crops top and bottom alike, hence the
// origin (768 - 576) / 2 = 96. ShowAll and ExactFit keep the whole design visible.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirectorResolutionTest,
    ::testing::Values(ResolutionCase{{1920, 1080}, ResolutionPolicy::FixedHeight, {1365.33f, 768}, {0, 0}},
                      ResolutionCase{{1024, 768}, ResolutionPolicy::FixedHeight, {1024, 768}, {0, 0}},
                      ResolutionCase{{2048, 1536}, ResolutionPolicy::FixedHeight, {1024, 768}, {0, 0}},
                      ResolutionCase{{1920, 1080}, ResolutionPolicy::FixedWidth, {1024, 576}, {0, 0}},
                      ResolutionCase{{1920, 1080}, ResolutionPolicy::ShowAll, {1024, 768}, {0, 0}},
                      ResolutionCase{{1920, 1080}, ResolutionPolicy::NoBorder, {1024, 576}, {0, 96}},
                      ResolutionCase{{1920, 1080}, ResolutionPolicy::ExactFit, {1024, 768}, {0, 0}}));

TEST_F(DirectorTest, FixedHeightMapsWindowPixelsToDesignUnits) {
    director.setFrameSize({1920, 1080});
    EXPECT_NEAR(director.winSize().width, 1365.33f, 0.01f);
    const Vec2 bottomRight = director.screenToDesign({1920, 1080});
    EXPECT_NEAR(bottomRight.x, 1365.33f, 0.01f);
    EXPECT_NEAR(bottomRight.y, 0, 0.01f);
    // Pins the number itself, so reordering the enumerators fails here even where code uses only
    // the names.
    EXPECT_EQ(static_cast<int>(ResolutionPolicy::FixedHeight), 3);
    EXPECT_DOUBLE_EQ(director.animationInterval(), 1.0 / 60.0);
}

// Screens lay themselves out again when told the visible area changed: a window made narrower at the same
// scale must tell them as a wider one does, and a frame of the same visible area tells nothing.
TEST_F(DirectorTest, EveryChangeOfTheVisibleAreaIsToldOnceWithTheNewArea) {
    struct Step {
        Size frame;
        float toldWidth;   // 0: nothing told
    };
    // At height 768 the scale is 1 and the frame width is the visible width. 2340x1080 gives 2340
    // / 1.40625 = 1664, so the 1664x768 after it changes the frame but not the visible area and
    // must stay silent.
    const Step steps[] = {{{1664, 768}, 1664}, {{1365, 768}, 1365}, {{1024, 768}, 1024}, {{1024, 768}, 0},
                          {{2340, 1080}, 1664}, {{1664, 768}, 0},  {{1920, 1080}, 1365.33f}};
    director.setDesignResolution({1024, 768}, ResolutionPolicy::FixedHeight);
    // Set before the observer is added, so this change is not recorded and the first step goes
    // from 1024 to 1664.
    director.setFrameSize({1024, 768});
    std::vector<float> told;
    const int owner = 0;
    engine::NotificationCenter::instance().addObserver(&owner, Director::kVisibleSizeChanged, [&](engine::Ref*) {
        told.push_back(director.visibleSize().width);
    });
    for (const Step& step : steps) {
        told.clear();
        director.setFrameSize(step.frame);
        if (step.toldWidth == 0) {
            EXPECT_TRUE(told.empty()) << step.frame.width;
        } else {
            ASSERT_EQ(told.size(), 1u) << step.frame.width;
            EXPECT_NEAR(told[0], step.toldWidth, 0.01f);
        }
    }
    engine::NotificationCenter::instance().removeAllObservers(&owner);
}

// Logs + on enter, - on exit and x on cleanup, each followed by the scene's name. The hooks use
// events without a null check, so it must be set before the scene runs, and the string must
// outlive the scene.
struct Marked : Scene {
    std::string* events = nullptr;
    void onEnter() override {
        Scene::onEnter();
        *events += "+" + name();
    }
    void onExit() override {
        *events += "-" + name();
        Scene::onExit();
    }
    void cleanup() override {
        *events += "x" + name();
        Scene::cleanup();
    }
};

Marked* marked(const std::string& name, std::string* events) {
    auto* s = engine::createObject<Marked>();
    s->setName(name);
    s->events = events;
    return s;
}

TEST_F(DirectorTest, SceneSwitchesWaitForTheEndOfTheFrame) {
    director.runWithScene(marked("A", &events));
    EXPECT_EQ(events, "+A");

    Marked* b = marked("B", &events);
    director.pushScene(b);
    EXPECT_EQ(director.runningScene()->name(), "A");
    step();
    EXPECT_EQ(events, "+A-A+B") << "pushing keeps A without cleanup";
    EXPECT_EQ(director.sceneCount(), 2u);

    // A weak reference does not keep B alive, so it can show that the replaced scene was really
    // released, not just exited.
    engine::WeakRef<Scene> weakB = b;
    director.replaceScene(marked("C", &events));
    step();
    EXPECT_EQ(events, "+A-A+B-BxB+C");
    EXPECT_TRUE(weakB.expired());

    director.popScene();
    step();
    EXPECT_EQ(events, "+A-A+B-BxB+C-CxC+A");
    EXPECT_EQ(director.runningScene()->name(), "A");

    // A is now the only scene left, so this pop is refused with a log message and A keeps running.
    director.popScene();
    step();
    EXPECT_EQ(director.runningScene()->name(), "A");
    EXPECT_TRUE(log.contains("no scene below"));
}

TEST_F(DirectorTest, ReplaceFromInsideATimerOfTheOldScene) {
    Marked* a = marked("A", &events);
    director.runWithScene(a);
    // The request comes from a callback of the very scene being replaced, so the switch must wait
    // until the callback has returned. No extra step follows: it has to be complete when advance
    // ends.
    a->scheduleOnce([&](float) { director.replaceScene(marked("B", &events)); }, 0.5f, "leave");
    advance(0.5);
    EXPECT_EQ(events, "+A-AxA+B");
}

TEST_F(DirectorTest, PausedDirectorStopsTimersButADialogStillGetsTheTap) {
    Scene* scene = runEmptyScene();
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, 0.1f, "tick");
    engine::ColorLayer* dialog = engine::ColorLayer::createModal();
    scene->addChild(dialog, 101);
    int taps = 0;
    auto* button = engine::TouchListener::create();
    button->setSwallowTouches(true);
    button->onBegan = [&](const engine::Touch&) { return true; };
    button->onEnded = [&](const engine::Touch&) {
        ++taps;
        director.resume();
    };
    dialog->addChild(engine::Node::create());
    dialog->children()[0]->addTouchListener(button);

    director.pause();
    advance(1);
    EXPECT_EQ(ticks, 0);
    tap({512, 384});
    EXPECT_EQ(taps, 1);
    // One second at 0.1 s gives ten ticks, not twenty: the second spent paused is not made up
    // after the tap resumes the director.
    advance(1);
    EXPECT_EQ(ticks, 10);
}

TEST_F(DirectorTest, StoppedLoopDoesNothingAndFrameDrainsTheMainThreadQueue) {
    runEmptyScene();
    int tasks = 0;
    engine::MainThreadQueue::instance().post([&] { ++tasks; });
    director.stopAnimation();
    step(3);
    EXPECT_EQ(tasks, 0);
    EXPECT_EQ(director.frameCount(), 0u);
    director.startAnimation();
    step();
    EXPECT_EQ(tasks, 1);
    EXPECT_EQ(director.frameCount(), 1u);
}

TEST_F(DirectorTest, ResetEndsScenesAndForgetsObservers) {
    director.runWithScene(marked("A", &events));
    director.pushScene(marked("B", &events));
    step();
    director.reset();
    // B is on top, so it exits and is cleaned up first. A gets only its cleanup, because it
    // already exited when B was pushed.
    EXPECT_EQ(events, "+A-A+B-BxBxA");
    EXPECT_EQ(director.runningScene(), nullptr);
    EXPECT_EQ(director.scheduler().timerCount(), 0u);
}

}  // namespace
