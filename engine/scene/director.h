// Director: the main loop and the scene stack. Owns the scheduler, the action manager and the touch
// dispatcher; maps the window's pixels to design units (1024 × 768 by default, fixed height).
// Scene switches wait for the end of the frame, so a callback may replace the scene it runs in.
// It does not read the wall clock: the host advances engine::Clock and calls frame(dt).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

class ActionManager;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

// A node that answers the back key (a dialog closes, a screen goes back) derives from this too.
class BackKeyHandler {
public:
    virtual ~BackKeyHandler() = default;
    // True when it acted; false passes the key to the node behind.
    virtual bool onBackKey() = 0;
};

enum class ResolutionPolicy {
    ExactFit = 0,      // stretch both axes to the screen
    NoBorder = 1,      // fill the screen, crop the overflowing axis
    ShowAll = 2,       // fit the whole design, letterbox the rest
    FixedHeight = 3,   // design height fills the screen; the visible width follows the aspect ratio
    FixedWidth = 4,    // design width fills the screen; the visible height follows the aspect ratio
};

class Director {
public:
    // Posted (no payload) whenever a new frame size or design resolution changes the visible size, so
    // full-screen layers can follow a resized or maximised window, also while the main loop is paused.
    static constexpr const char* kVisibleSizeChanged = "VISIBLE_SIZE_CHANGED";

    static Director& instance();

    // The first scene enters at once; with a scene already running it acts as replaceScene.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();               // ignored (with a log line) when nothing lies below
    Scene* runningScene() const;
    // A replace, push or pop waits for the end of the frame.
    bool hasPendingSwitch() const { return pending_ != Switch::None; }
    Scene* pendingScene() const { return pendingScene_; }   // null for none or a pop
    std::size_t sceneCount() const { return scenes_.size(); }

    void setFrameSize(Size pixels);
    Size frameSize() const { return frameSize_; }
    void setDesignResolution(Size design, ResolutionPolicy policy);
    Size designResolution() const { return designSize_; }
    ResolutionPolicy resolutionPolicy() const { return policy_; }
    Size winSize() const;          // the design-space canvas the scenes fill
    Size visibleSize() const;
    Vec2 visibleOrigin() const;
    Vec2 screenToDesign(Vec2 windowPixels) const;   // window y grows down, design y grows up
    Vec2 designToScreen(Vec2 designPoint) const;
    float scaleX() const { return scaleX_; }        // pixels per design unit
    float scaleY() const { return scaleY_; }

    double animationInterval() const { return animationInterval_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }

    // Paused: timers and actions stop; touches are still dispatched, so dialogs answer.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Stopped (application in the background): frame() does nothing at all.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // The game asks to end: the host leaves its loop at the next check and runs its shutdown path.
    void end() { endRequested_ = true; }
    bool isEndRequested() const { return endRequested_; }

    // The phone's back key (Escape on the desktop): offered to the running scene's BackKeyHandler nodes
    // from the frontmost drawn back, while they run and are visible; the first that takes it ends the
    // search. False when none took it.
    bool dispatchBackKey();

    // One main-loop step: main-thread tasks, timers and actions, the pending scene switch, the pool.
    void frame(double dt);
    // Called at the end of a frame that replaced or popped a scene, once what it held is released (a
    // host frees the pictures the screen left behind there).
    void setAfterSceneLeft(std::function<void()> afterSceneLeft) { afterSceneLeft_ = std::move(afterSceneLeft); }
    std::uint64_t frameCount() const { return frames_; }
    void drawScene(Renderer& renderer);

    Scheduler& scheduler() { return *scheduler_; }
    ActionManager& actionManager() { return *actionManager_; }
    TouchDispatcher& touchDispatcher() { return *touchDispatcher_; }

    // Ends every scene and clears timers, actions, touches, observers and the pool (a clean test start).
    void reset();

private:
    Director();
    ~Director();

    enum class Switch { None, Replace, Push, Pop };
    bool applyPendingSwitch();   // true when a scene was left
    // Replace and push wait for the end of the frame; with no running scene they run this one at once.
    void requestSwitch(Switch kind, Scene* scene, const char* caller);
    // Scales and canvas from the frame, design and policy; tells a change from `visibleBefore`.
    void updateScales(Size visibleBefore);
    void registerActionManager();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<TouchDispatcher> touchDispatcher_;
    std::vector<Scene*> scenes_;   // retained; the back one runs
    Switch pending_ = Switch::None;
    Scene* pendingScene_ = nullptr;  // retained while pending

    Size frameSize_{1024, 768};
    Size designSize_{1024, 768};
    ResolutionPolicy policy_ = ResolutionPolicy::FixedHeight;
    Size canvas_{1024, 768};
    float scaleX_ = 1;
    float scaleY_ = 1;

    double animationInterval_ = 1.0 / 60.0;
    bool paused_ = false;
    bool animating_ = true;
    bool endRequested_ = false;
    std::uint64_t frames_ = 0;
    std::function<void()> afterSceneLeft_;
};

}  // namespace engine
