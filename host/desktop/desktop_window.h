// DesktopWindow: the SDL2 window of the desktop host and its main loop. Draws the director's scene
// through the accelerated SdlRenderer at 60 frames a second, turns window events into the application's
// background and foreground calls, mouse and fingers into touches, F12 into a screenshot in the writable
// directory, Escape into the back key, and closing the window or the game's own exit into the end of the
// loop (the caller then runs the shutdown path).
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/common/fixed_step_loop.h"
#include "host/common/host_options.h"
#include "host/common/input_recorder.h"
#include "host/common/step_input.h"
#include "host/desktop/frame_pacer.h"
#include "host/desktop/redraw_gate.h"
#include "host/desktop/touch_input.h"

struct SDL_Window;
union SDL_Event;

namespace engine {
class SdlRenderer;
}

namespace host {

// What the window reports to the game: lifecycle changes. Keys go through host/common/host_keys.h.
struct Lifecycle {
    std::function<void()> enterBackground;
    std::function<void()> enterForeground;
};

class DesktopWindow {
public:
    static constexpr int kStartWidth = 1024;
    static constexpr int kStartHeight = 768;

    DesktopWindow();
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // A message box for what stops the game before its window opens (also printed by the caller).
    static void showError(const std::string& title, const std::string& message);
    // Opens the window and its renderer and tells the director the window's size. False (logged) on failure.
    bool open(const std::string& title);
    // Screenshots at seconds since the loop started (the --screenshot-at option), saved where named.
    void setTimedScreenshots(std::vector<Screenshot> shots) { timedShots_ = std::move(shots); }
    bool timedScreenshotsSaved() const { return timedShotsSaved_; }
    // An --input script, played at the step boundaries as the mouse is.
    void setInputScript(std::vector<ScriptedInput> inputs) { input_.setScript(std::move(inputs)); }
    // Each step takes the loads that have finished decoding, instead of waiting for all of them; a
    // recording notes how many, so its replay takes them at the same steps.
    void takeLoadsAsFinished() { steps_.setLoads(FixedStepLoop::Loads::AsFinished); }
    // Called before every fixed step (the autoplay plays there, as in the headless host).
    void setBeforeStep(std::function<void()> beforeStep) { steps_.setBeforeStep(std::move(beforeStep)); }
    // --record: the mouse's and keys' inputs are written there as they are applied.
    void setRecorder(InputRecorder* recorder) { input_.setRecorder(recorder); }
    double simulatedSeconds() const { return steps_.simulatedSeconds(); }
    // Runs until the window is closed.
    void run(const Lifecycle& lifecycle);

private:
    void handle(const SDL_Event& event, const Lifecycle& lifecycle);
    void resized();
    void setBackground(bool background, const Lifecycle& lifecycle);
    void drawFrame(double secondsRunning);
    std::string screenshotPath() const;

    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    StepInput input_;
    FixedStepLoop steps_{input_};
    TouchInput touches_;
    FramePacer pacer_;
    std::chrono::steady_clock::time_point wentAway_;
    RedrawGate redraw_;
    std::vector<Screenshot> timedShots_;
    bool timedShotsSaved_ = true;
    bool running_ = false;
    bool background_ = false;
    bool screenshotAsked_ = false;
};

}  // namespace host
