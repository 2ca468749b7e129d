/*
 * Drives the game frame by frame: queued main-thread tasks, then timers and actions, then a scene
 * switch, then the release of pooled objects. Scene requests made in between only fill one pending
 * slot, which the frame empties after the update, so a scene is not torn down under its own timer
 * callback. The scene stack and that slot hold raw pointers with a manual retain each, handed from
 * slot to stack when a switch is applied. The rest keeps one scale and canvas calculation, on
 * which the visible area and both coordinate mappings depend.
 */
#include "engine/scene/director.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"
#include "engine/scene/action_manager.h"
#include "engine/scene/notification_center.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/touch.h"

namespace engine {

namespace {

// Equal to the initial values of frameSize_ and designSize_ in the header, so reset() returns to
// the state of a new Director.
constexpr Size kDefaultSize{1024, 768};

}  // namespace

Director& Director::instance() {
    // Never destroyed: nodes released during process exit still find their scheduler.
    static Director* director = new Director;
    return *director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      touchDispatcher_(std::make_unique<TouchDispatcher>()) {
    // Needs the scheduler and action manager built by the initialisers above.
    registerActionManager();
    updateScales(visibleSize());
}

Director::~Director() = default;

// Actions advance as one scheduler entry, so skipping the scheduler in a paused frame stops them
// along with the timers.
void Director::registerActionManager() {
    scheduler_->scheduleUpdate(actionManager_.get(), Scheduler::kSystemPriority,
                               [this](float dt) { actionManager_->update(dt); });
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Error!!! Director::runWithScene: null scene");
        return;
    }
    // Here a non-empty stack goes to replaceScene, while requestSwitch sends an empty one back
    // here; the opposite conditions keep the two from calling each other endlessly.
    if (!scenes_.empty()) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    scenes_.push_back(scene);
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) { requestSwitch(Switch::Replace, scene, "replaceScene"); }

void Director::pushScene(Scene* scene) { requestSwitch(Switch::Push, scene, "pushScene"); }

void Director::requestSwitch(Switch kind, Scene* scene, const char* caller) {
    if (!scene) {
        log("Error!!! Director::%s: null scene", caller);
        return;
    }
    if (scenes_.empty()) {
        runWithScene(scene);
        return;
    }
    // Retained before the old request is released, so asking twice for the same scene cannot free
    // it in between. The latest request wins: a push followed by a replace in one frame leaves
    // only the replace.
    scene->retain();
    if (pendingScene_) pendingScene_->release();
    pending_ = kind;
    pendingScene_ = scene;
}

void Director::popScene() {
    if (scenes_.size() < 2) {
        log("Director::popScene: no scene below the running one; ignored");
        return;
    }
    if (pendingScene_) pendingScene_->release();
    pendingScene_ = nullptr;
    pending_ = Switch::Pop;
}

Scene* Director::runningScene() const { return scenes_.empty() ? nullptr : scenes_.back(); }

bool Director::applyPendingSwitch() {
    // The request is copied and cleared before any scene callback runs. A switch asked for in
    // onExit or onEnter therefore stays pending for the next frame instead of being wiped here.
    const Switch request = pending_;
    Scene* next = pendingScene_;
    pending_ = Switch::None;
    pendingScene_ = nullptr;
    switch (request) {
        case Switch::None:
            return false;
        case Switch::Replace: {
            Scene* old = scenes_.back();
            // Takes over the retain made in requestSwitch, so there is no second one. From here
            // runningScene() is already the new scene, even while the old one runs onExit.
            scenes_.back() = next;
            old->onExit();
            old->cleanup();
            old->release();
            next->onEnter();
            return true;
        }
        case Switch::Push:
            // The covered scene exits but gets no cleanup or release; a later pop enters it again.
            scenes_.back()->onExit();
            scenes_.push_back(next);
            next->onEnter();
            return false;
        case Switch::Pop: {
            Scene* old = scenes_.back();
            scenes_.pop_back();
            old->onExit();
            old->cleanup();
            old->release();
            scenes_.back()->onEnter();
            return true;
        }
    }
    return false;
}

void Director::setFrameSize(Size pixels) {
    // Written as a negated test so that NaN is refused too; `<= 0` would let it through.
    if (!(pixels.width > 0) || !(pixels.height > 0)) {
        log("Director::setFrameSize: ignoring %.0f x %.0f", pixels.width, pixels.height);
        return;
    }
    // The visible area is measured before the frame changes: measured after, a frame that shrinks at the
    // same scale would already read as the new area and no change would be told.
    const Size visibleBefore = visibleSize();
    frameSize_ = pixels;
    updateScales(visibleBefore);
}

void Director::setDesignResolution(Size design, ResolutionPolicy policy) {
    if (!(design.width > 0) || !(design.height > 0)) {
        log("Director::setDesignResolution: ignoring %.0f x %.0f", design.width, design.height);
        return;
    }
    const Size visibleBefore = visibleSize();
    designSize_ = design;
    policy_ = policy;
    updateScales(visibleBefore);
}

void Director::updateScales(Size visibleBefore) {
    const float sx = frameSize_.width / designSize_.width;
    const float sy = frameSize_.height / designSize_.height;
    // Starts from the design each time, since the fixed policies below alter one axis.
    canvas_ = designSize_;
    switch (policy_) {
        case ResolutionPolicy::ExactFit:
            scaleX_ = sx;
            scaleY_ = sy;
            break;
        case ResolutionPolicy::NoBorder:
            // A 1920 × 1080 frame on a 1024 × 768 design gives 1.875 and 1.40625. The larger fills
            // the width and leaves 1080 / 1.875 = 576 of the 768 units visible.
            scaleX_ = scaleY_ = std::max(sx, sy);
            break;
        case ResolutionPolicy::ShowAll:
            scaleX_ = scaleY_ = std::min(sx, sy);
            break;
        case ResolutionPolicy::FixedHeight:
            scaleX_ = scaleY_ = sy;
            // With the same sizes the canvas becomes 1920 / 1.40625, about 1365 units wide.
            canvas_.width = frameSize_.width / sy;
            break;
        case ResolutionPolicy::FixedWidth:
            scaleX_ = scaleY_ = sx;
            canvas_.height = frameSize_.height / sx;
            break;
    }
    const Size visible = visibleSize();
    if (visible.width != visibleBefore.width || visible.height != visibleBefore.height) {
        NotificationCenter::instance().post(kVisibleSizeChanged);
    }
}

Size Director::winSize() const { return canvas_; }

Size Director::visibleSize() const {
    // The minimum keeps letterbox bars out: under ShowAll the frame spans about 1365 units, but
    // the canvas ends at 1024.
    return {std::min(canvas_.width, frameSize_.width / scaleX_), std::min(canvas_.height, frameSize_.height / scaleY_)};
}

Vec2 Director::visibleOrigin() const {
    const Size visible = visibleSize();
    return {(canvas_.width - visible.width) / 2, (canvas_.height - visible.height) / 2};
}

// The canvas is centred in the window; window rows count down from the top.
Vec2 Director::screenToDesign(Vec2 windowPixels) const {
    const float offsetX = (frameSize_.width - canvas_.width * scaleX_) / 2;
    // Negative when the canvas is cropped: (1080 - 1440) / 2 = -180 in the NoBorder example, so
    // the window's top row maps to (1080 + 180) / 1.875 = 672, the upper edge of the visible area.
    const float offsetY = (frameSize_.height - canvas_.height * scaleY_) / 2;
    return {(windowPixels.x - offsetX) / scaleX_, (frameSize_.height - windowPixels.y - offsetY) / scaleY_};
}

Vec2 Director::designToScreen(Vec2 designPoint) const {
    const float offsetX = (frameSize_.width - canvas_.width * scaleX_) / 2;
    const float offsetY = (frameSize_.height - canvas_.height * scaleY_) / 2;
    return {designPoint.x * scaleX_ + offsetX, frameSize_.height - (designPoint.y * scaleY_ + offsetY)};
}

void Director::frame(double dt) {
    if (!animating_) return;
    MainThreadQueue::instance().drain();
    if (!paused_) scheduler_->update(dt);
    // Also runs while paused, so a dialog can still change the scene.
    const bool left = applyPendingSwitch();
    // Drained after the switch, so what the old scene left in the pool is gone before
    // afterSceneLeft_ is called.
    ReleasePool::instance().drain();
    if (left && afterSceneLeft_) afterSceneLeft_();
    ++frames_;
}

namespace {

// One hidden or stopped ancestor is enough to rule a node out.
bool shownAndRunning(const Node* node) {
    for (; node; node = node->parent()) {
        if (!node->isVisible() || !node->isRunning()) return false;
    }
    return true;
}

}  // namespace

bool Director::dispatchBackKey() {
    Scene* scene = runningScene();
    if (!scene || hasPendingSwitch()) return false;
    // Held by reference, because a handler may remove other nodes. Visibility is tested only when
    // a node's turn comes, as an earlier handler that declined may have changed it.
    std::vector<RefPtr<Node>> handlers;
    scene->forEachInDrawOrder([&handlers](Node* node) {
        if (dynamic_cast<BackKeyHandler*>(node)) handlers.emplace_back(node);
    });
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
        Node* node = it->get();
        if (shownAndRunning(node) && dynamic_cast<BackKeyHandler*>(node)->onBackKey()) return true;
    }
    return false;
}

void Director::drawScene(Renderer& renderer) {
    if (Scene* scene = runningScene()) scene->visit(renderer, AffineTransform::identity(), DrawState{});
}

void Director::reset() {
    endRequested_ = false;
    afterSceneLeft_ = {};
    if (pendingScene_) pendingScene_->release();
    pendingScene_ = nullptr;
    pending_ = Switch::None;
    while (!scenes_.empty()) {
        Scene* scene = scenes_.back();
        scenes_.pop_back();
        // Scenes covered by a push have already exited, so only a running one does so here.
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
        scene->release();
    }
    touchDispatcher_->reset();
    NotificationCenter::instance().removeEverything();
    ReleasePool::instance().drain();
    scheduler_->unscheduleAll();
    actionManager_->removeAll();
    MainThreadQueue::instance().clear();
    // unscheduleAll dropped the action manager's entry as well; without this, actions would stand
    // still after a reset.
    registerActionManager();

    frameSize_ = kDefaultSize;
    designSize_ = kDefaultSize;
    policy_ = ResolutionPolicy::FixedHeight;
    updateScales(visibleSize());
    animationInterval_ = 1.0 / 60.0;
    paused_ = false;
    animating_ = true;
    frames_ = 0;
}

}  // namespace engine
