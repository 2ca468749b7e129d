// LoadingBar: a UI widget showing the left (or right) part of its picture by percent, as UI layouts
// use for health and progress bars. Its content size is the picture's size.
#pragma once

#include <string>

#include "engine/media/texture.h"
#include "engine/scene/widget.h"

namespace engine {

enum class LoadingBarDirection { Left = 0, Right = 1 };   // the side the bar grows from

class LoadingBar : public Widget {
public:
    static LoadingBar* create(const std::string& file = "", float percent = 0) {
        return createObject<LoadingBar>(file, percent);
    }
    LoadingBar(std::string file, float percent) : file_(std::move(file)), percent_(percent) {}
    bool init() override;

    void loadTexture(const std::string& file);
    void setTexture(Texture* texture);
    Texture* texture() const { return texture_.get(); }
    float percent() const { return percent_; }
    void setPercent(float percent);      // clamped to 0..100
    LoadingBarDirection direction() const { return direction_; }
    void setDirection(LoadingBarDirection direction) { direction_ = direction; }

    void draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) override;

private:
    std::string file_;
    RefPtr<Texture> texture_;
    float percent_ = 0;
    LoadingBarDirection direction_ = LoadingBarDirection::Left;
};

}  // namespace engine
