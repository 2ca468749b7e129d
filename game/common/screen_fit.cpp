/*
 * Runs a layout callback at once and again on each size notice from the director. createScreenDim
 * uses the same mechanism to keep its layer over the visible area, and its touch test reads the
 * layer's current size, so the two agree after a resize.
 */
#include "game/common/screen_fit.h"

#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/notification_center.h"
#include "engine/scene/touch.h"

namespace vk {

// Whatever relayout touches must exist before this call, because the first layout happens inside
// it. Without an owner or a callback nothing is registered.
void followVisibleSize(engine::Node* owner, std::function<void(engine::Size)> relayout) {
    if (!owner || !relayout) return;
    relayout(engine::Director::instance().visibleSize());
    engine::NotificationCenter::instance().addObserver(
        owner, engine::Director::kVisibleSizeChanged,
        [relayout = std::move(relayout)](engine::Ref*) { relayout(engine::Director::instance().visibleSize()); });
}

engine::ColorLayer* createScreenDim(std::function<void()> onTap) {
    engine::ColorLayer* dim = engine::ColorLayer::create(engine::ColorLayer::kModalColor);
    if (!dim) return nullptr;
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onBegan = [dim](const engine::Touch& touch) {
        const engine::Vec2 p = dim->convertToNodeSpace(touch.location);
        return engine::Rect{0, 0, dim->contentSize().width, dim->contentSize().height}.containsPoint(p);
    };
    if (onTap) listener->onEnded = [onTap = std::move(onTap)](const engine::Touch&) { onTap(); };
    dim->addTouchListener(listener);
    // The layer is both the owner and the captured pointer, so the callback lasts no longer than
    // the layer it changes.
    followVisibleSize(dim, [dim](engine::Size visible) {
        dim->setPosition(engine::Director::instance().visibleOrigin());
        dim->setContentSize(visible);
    });
    return dim;
}

// With the origin at (0, 60) and a visible size of 960 by 640, this gives (480, 380).
engine::Vec2 visibleCentre() {
    const auto& director = engine::Director::instance();
    const engine::Size visible = director.visibleSize();
    return director.visibleOrigin() + engine::Vec2{visible.width / 2, visible.height / 2};
}

}  // namespace vk
