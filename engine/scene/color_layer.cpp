/*
 * Fills the layer's content box through one fill function shared by all colour layers, and draws
 * nothing until that function is set. Touch swallowing is a listener that exists only while it is
 * switched on.
 */
#include "engine/scene/color_layer.h"

namespace engine {

namespace {

ColorLayer::FillFunction& fillFunction() {
    static ColorLayer::FillFunction fill;
    return fill;
}

}  // namespace

ColorLayer* ColorLayer::createModal() {
    ColorLayer* layer = create(kModalColor);
    if (layer) layer->setSwallowTouches(true);
    return layer;
}

bool ColorLayer::init() {
    if (!Layer::init()) return false;
    // Layer::init has just set the full canvas size, so an explicit size must be applied after it.
    if (sized_) setContentSize(size_);
    setColor({color4_.r, color4_.g, color4_.b});
    setOpacity(color4_.a);
    return true;
}

void ColorLayer::setSwallowTouches(bool swallow) {
    // swallowsTouches() also checks attachment, so switching on again after the listener was
    // detached builds a new one.
    if (swallow == swallowsTouches()) return;
    if (!swallow) {
        removeTouchListener(swallowListener_.get());
        swallowListener_.reset();
        return;
    }
    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onBegan = [this](const Touch& touch) {
        // The touch is moved into node space, where the layer's box starts at (0, 0).
        const Vec2 p = convertToNodeSpace(touch.location);
        return Rect{0, 0, contentSize().width, contentSize().height}.containsPoint(p);
    };
    addTouchListener(listener);
    swallowListener_ = listener;
}

void ColorLayer::draw(Renderer& renderer, const AffineTransform& world, const DrawState& state) {
    if (fillFunction()) {
        fillFunction()(renderer, world, contentSize(), {state.color.r, state.color.g, state.color.b, state.opacity});
    }
}

void ColorLayer::setFillFunction(FillFunction fill) { fillFunction() = std::move(fill); }

}  // namespace engine
