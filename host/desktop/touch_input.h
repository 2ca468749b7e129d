// TouchInput: turns SDL mouse and finger events into engine touches in design units, queued for the next
// step boundary (host/common/step_input.h). The left mouse button is touch 0; each finger gets its own
// id from 1 up. Mouse events SDL makes up from fingers are ignored, so a tap on a touch screen is one
// touch, not two.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "host/common/step_input.h"

union SDL_Event;

namespace host {

class TouchInput {
public:
    // Window size in pixels, for SDL's normalised finger positions.
    void setWindowPixels(int width, int height) { width_ = width; height_ = height; }
    void setSink(StepInput* sink) { sink_ = sink; }
    // Returns true when the event was a touch and has been queued.
    bool handle(const SDL_Event& event);
    // Ends every touch still down (the window lost focus or is closing).
    void cancelAll();

private:
    int fingerId(std::int64_t sdlFinger, bool allocate);
    void queue(TouchPhase phase, std::vector<engine::TouchPoint> points);

    int width_ = 1024;
    int height_ = 768;
    bool mouseDown_ = false;
    std::map<std::int64_t, int> fingers_;
    std::map<int, std::pair<float, float>> lastPixels_;   // touch id → last window position
    int nextFinger_ = 1;
    StepInput* sink_ = nullptr;
};

}  // namespace host
