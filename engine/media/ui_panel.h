// UiPanel: the container widget of UI layouts. It may fill its content rectangle with a colour and
// stretch a background picture over it (colour first, picture on top); with touch enabled it swallows
// touches on its area, so a full-screen panel keeps them from the screen behind.
// Depends on the scene core's Widget and the texture cache; it does not lay out its children.
#pragma once

#include <optional>
#include <string>

#include "engine/media/texture.h"
#include "engine/scene/widget.h"

namespace engine {

class UiPanel : public Widget {
public:
    static UiPanel* create() { return createObject<UiPanel>(); }
    bool init() override;

    std::optional<Color4B> backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<Color4B> color) { backgroundColor_ = color; }

    // An empty name removes the picture.
    void setBackgroundPicture(const std::string& file);
    Texture* backgroundTexture() const { return background_.get(); }

    void draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) override;

private:
    std::optional<Color4B> backgroundColor_;
    RefPtr<Texture> background_;
};

}  // namespace engine
