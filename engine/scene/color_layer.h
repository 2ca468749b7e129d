// ColorLayer: a layer that fills its content size with one colour. The modal form (black at alpha 122)
// dims what lies behind and swallows every touch that lands on it, so only the dialog answers.
// Filling needs a renderer, which the media module plugs in through setFillFunction.
#pragma once

#include <functional>

#include "engine/scene/layer.h"
#include "engine/scene/touch.h"

namespace engine {

class ColorLayer : public Layer {
public:
    static constexpr Color4B kModalColor{0, 0, 0, 122};

    using FillFunction = std::function<void(Renderer&, const AffineTransform& world, Size, Color4B)>;

    static ColorLayer* create(Color4B color) { return createObject<ColorLayer>(color); }
    static ColorLayer* create(Color4B color, Size size) { return createObject<ColorLayer>(color, size); }
    static ColorLayer* createModal();

    explicit ColorLayer(Color4B color) : color4_(color) {}
    ColorLayer(Color4B color, Size size) : color4_(color), size_(size), sized_(true) {}
    bool init() override;

    Color4B color4B() const { return {color().r, color().g, color().b, opacity()}; }

    // When on, touches inside the layer are claimed and go no further.
    void setSwallowTouches(bool swallow);
    bool swallowsTouches() const { return swallowListener_ && swallowListener_->isAttached(); }

    void draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) override;
    static void setFillFunction(FillFunction fill);

private:
    Color4B color4_;
    Size size_;
    bool sized_ = false;
    RefPtr<TouchListener> swallowListener_;
};

}  // namespace engine
