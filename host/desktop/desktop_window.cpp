/*
 * Runs the game in an SDL window: run sleeps until an event or the next frame is due, handles the
 * waiting events, then advances the fixed steps and draws. Touches and keys are only queued by the
 * event handling and reach the game at a step boundary. While the window is in the background the
 * loop handles events but neither steps nor draws. open must have succeeded before run, since
 * resizing and drawing use the renderer without checking it.
 */
#include "host/desktop/desktop_window.h"

#include <SDL.h>

#include <algorithm>
#include <ctime>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/media/sdl_renderer.h"
#include "engine/scene/director.h"
#include "host/common/host_keys.h"

namespace host {
namespace {

constexpr int kBackgroundWaitMs = 100;   // nothing is drawn in the background; wake only for events

}  // namespace

// The key handler runs when a queued key is applied at a step, not when its event arrives. It only
// sets a flag for F12, because the picture can be read back only once drawFrame has drawn one.
DesktopWindow::DesktopWindow()
    : input_([this](const std::string& key) { pressHostKey(key, [this] { screenshotAsked_ = true; }); }) {
    touches_.setSink(&input_);
}

DesktopWindow::~DesktopWindow() {
    // The renderer draws into the window, so it goes first.
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void DesktopWindow::showError(const std::string& title, const std::string& message) {
    // Without a display the box cannot open; the caller has printed the message already.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0) {
        engine::log("DesktopWindow: no message box (%s)", SDL_GetError());
    }
}

// A failure part way undoes nothing here; the destructor releases whatever was opened.
bool DesktopWindow::open(const std::string& title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::log("Error!!! DesktopWindow: SDL video does not start: %s", SDL_GetError());
        return false;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStartWidth,
                               kStartHeight, SDL_WINDOW_RESIZABLE);
    if (!window_) {
        engine::log("Error!!! DesktopWindow: cannot open the window: %s", SDL_GetError());
        return false;
    }
    renderer_ = engine::SdlRenderer::createForWindow(window_);
    if (!renderer_) return false;
    resized();
    return true;
}

void DesktopWindow::resized() {
    const engine::Size pixels = renderer_->outputPixels();
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    touches_.setWindowPixels(w, h);
    auto& director = engine::Director::instance();
    // The view is derived from the director, so the director needs the new size first.
    director.setFrameSize(pixels);
    renderer_->setView(engine::RenderView::fromDirector(director));
    redraw_.redrawNext();
}

void DesktopWindow::setBackground(bool background, const Lifecycle& lifecycle) {
    // Minimising can send both a focus loss and a minimise event; only the first counts, so the
    // game gets one call and wentAway_ keeps the true start.
    if (background == background_) return;
    background_ = background;
    if (background) {
        touches_.cancelAll();
        wentAway_ = std::chrono::steady_clock::now();
        if (lifecycle.enterBackground) lifecycle.enterBackground();
    } else {
        redraw_.redrawNext();
        // The returned time is dropped on purpose. Without this call, 10 s away would make the
        // next frame cover the pacer's full 0.25 s limit.
        pacer_.beginFrame();   // the time spent away is not one long frame
        // No steps ran while away, but the game's clock still tells how long the player was gone.
        engine::Clock::instance().jump(std::chrono::duration<double>(std::chrono::steady_clock::now() - wentAway_).count());
        // Called after the clock has jumped, so the game already reads the present time here.
        if (lifecycle.enterForeground) lifecycle.enterForeground();
    }
}

void DesktopWindow::handle(const SDL_Event& event, const Lifecycle& lifecycle) {
    if (touches_.handle(event)) return;
    switch (event.type) {
        case SDL_QUIT:
            running_ = false;
            break;
        case SDL_KEYDOWN:
            // A held key counts once, however long the system repeats it.
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_F12) input_.queueKey("f12");
            if (event.key.keysym.sym == SDLK_v) input_.queueKey("v");
            if (event.key.keysym.sym == SDLK_ESCAPE) input_.queueKey("escape");
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    resized();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    redraw_.redrawNext();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    setBackground(true, lifecycle);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    // Focus can arrive while the window is still minimised; the game then stays in
                    // the background.
                    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) setBackground(false, lifecycle);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

std::string DesktopWindow::screenshotPath() const {
    const std::tm now = engine::Clock::instance().localTime();
    char name[64];
    // The name is only as fine as a second, so two shots within the same second get the same name.
    std::strftime(name, sizeof name, "screenshot-%Y%m%d-%H%M%S.png", &now);
    return engine::Files::instance().confine(name);
}

void DesktopWindow::drawFrame(double secondsRunning) {
    auto& director = engine::Director::instance();
    // Looking at the front alone is enough because run sorts the shots by time. A due shot forces
    // a draw even when the scene is unchanged, since the back buffer cannot be relied on after the
    // last present.
    const bool shotDue = screenshotAsked_ || (!timedShots_.empty() && timedShots_.front().atSeconds <= secondsRunning);
    // A frame that would show what the window already shows is neither drawn nor presented.
    if (!redraw_.needsDrawing(*renderer_) && !shotDue) return;
    renderer_->clear({0, 0, 0, 255});
    director.drawScene(*renderer_);
    // Read back before presenting: after a present the back buffer's contents are undefined.
    if (screenshotAsked_) {
        // Cleared before saving, so a failed save is not tried again on every frame.
        screenshotAsked_ = false;
        const std::string path = screenshotPath();
        if (!path.empty() && renderer_->savePng(path)) engine::log("Screenshot saved: %s", path.c_str());
    }
    // One frame may serve several shots: if it ends at 2.2 s, those asked for at 2.0 and 2.1 both
    // save this picture.
    while (!timedShots_.empty() && timedShots_.front().atSeconds <= secondsRunning) {
        if (renderer_->savePng(timedShots_.front().file)) {
            engine::log("Screenshot saved: %s", timedShots_.front().file.c_str());
        } else {
            engine::logEvenWhenQuiet("The screenshot %s could not be saved", timedShots_.front().file.c_str());
            timedShotsSaved_ = false;
        }
        // Removed whether saved or not; a failure is remembered in timedShotsSaved_, which main
        // turns into the exit status.
        timedShots_.erase(timedShots_.begin());
    }
    renderer_->present();
}

void DesktopWindow::run(const Lifecycle& lifecycle) {
    std::sort(timedShots_.begin(), timedShots_.end(),
              [](const Screenshot& a, const Screenshot& b) { return a.atSeconds < b.atSeconds; });
    auto& director = engine::Director::instance();
    running_ = true;
    // A new pacer starts counting here, so the time spent loading and opening the window is not
    // part of the first frame.
    pacer_ = FramePacer(director.animationInterval());
    while (running_) {
        SDL_Event event;
        // The wait is rounded up to whole milliseconds, so 0.3 ms left waits 1 ms instead of
        // spinning on zero. The inner loop then drains the other waiting events, so they all come
        // before the next step.
        if (SDL_WaitEventTimeout(&event, background_ ? kBackgroundWaitMs : pacer_.millisecondsUntilDue())) {
            handle(event, lifecycle);
            while (running_ && SDL_PollEvent(&event)) handle(event, lifecycle);
        }
        if (director.isEndRequested()) running_ = false;   // the game's exit: the caller runs the shutdown path
        // An event can end the wait early; the loop then goes round again, so a busy mouse does
        // not speed up the game.
        if (!running_ || background_ || pacer_.millisecondsUntilDue() > 0) continue;
        // The pacer gives real time, but shots are timed by the simulated seconds the steps have
        // reached.
        steps_.advance(pacer_.beginFrame());
        drawFrame(steps_.simulatedSeconds());
    }
    touches_.cancelAll();
}

}  // namespace host
