/*
 * Maps SDL pointer events to touch phases: a handled event becomes one point in design units,
 * passed through queue to the sink. fingers_ ties SDL's finger ids to touch ids, while lastPixels_
 * holds the window position of every touch still down. A release removes its entries, so cancelAll
 * can end exactly what remains, with no event to read positions from.
 */
#include "host/desktop/touch_input.h"

#include <SDL.h>

#include <vector>

#include "engine/scene/director.h"

namespace host {
namespace {

engine::TouchPoint pointAt(int id, float px, float py) {
    return {id, engine::Director::instance().screenToDesign({px, py})};
}

}  // namespace

// Ids are not reused: a finger that lifts and lands again gets the next number, say 2 after 1.
// Only a finger-down allocates, so motion or a lift from an unknown finger, such as one already
// ended by cancelAll, yields -1 and handle ignores it.
int TouchInput::fingerId(std::int64_t sdlFinger, bool allocate) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    const int id = nextFinger_++;
    fingers_[sdlFinger] = id;
    return id;
}

void TouchInput::queue(TouchPhase phase, std::vector<engine::TouchPoint> points) {
    if (sink_) sink_->queueTouches(phase, std::move(points));
}

bool TouchInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
            mouseDown_ = true;
            lastPixels_[0] = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            queue(TouchPhase::Began, {pointAt(0, event.button.x, event.button.y)});
            return true;
        case SDL_MOUSEMOTION:
            // Hovering without the left button held is no touch.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
            lastPixels_[0] = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            queue(TouchPhase::Moved, {pointAt(0, event.motion.x, event.motion.y)});
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_) {
                return false;
            }
            mouseDown_ = false;
            lastPixels_.erase(0);
            queue(TouchPhase::Ended, {pointAt(0, event.button.x, event.button.y)});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int id = fingerId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) return false;
            // A finger at 0.5 across a 1024 pixel window is at pixel 512.
            const float px = event.tfinger.x * width_;
            const float py = event.tfinger.y * height_;
            if (event.type == SDL_FINGERDOWN) {
                lastPixels_[id] = {px, py};
                queue(TouchPhase::Began, {pointAt(id, px, py)});
            } else if (event.type == SDL_FINGERMOTION) {
                lastPixels_[id] = {px, py};
                queue(TouchPhase::Moved, {pointAt(id, px, py)});
            } else {
                fingers_.erase(event.tfinger.fingerId);
                lastPixels_.erase(id);
                queue(TouchPhase::Ended, {pointAt(id, px, py)});
            }
            return true;
        }
        default:
            return false;
    }
}

void TouchInput::cancelAll() {
    std::vector<engine::TouchPoint> down;
    // Collected before the maps are cleared, and sent as one Cancelled batch in ascending id
    // order, the mouse's 0 first.
    for (const auto& [id, at] : lastPixels_) down.push_back(pointAt(id, at.first, at.second));
    lastPixels_.clear();
    fingers_.clear();
    mouseDown_ = false;
    if (!down.empty()) queue(TouchPhase::Cancelled, std::move(down));
}

}  // namespace host
