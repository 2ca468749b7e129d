/*
 * Keeps nodes matched to the visible area by laying them out at once and again whenever the
 * director announces a new size; the modal dim layer is built on this.
 */
#include "game/app/screen_fit.h"

#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"
#include "engine/scene/notification_center.h"

namespace vk {

void followVisibleSize(engine::Node* owner, std::function<void(engine::Size)> relayout) {
    if (!owner || !relayout) return;
    // The first layout cannot wait for a size change, and it must come before relayout is moved
    // into the observer.
    relayout(engine::Director::instance().visibleSize());
    engine::NotificationCenter::instance().addObserver(
        owner, engine::Director::kVisibleSizeChanged,
        [relayout = std::move(relayout)](engine::Ref*) { relayout(engine::Director::instance().visibleSize()); });
}

engine::ColorLayer* createScreenDim() {
    engine::ColorLayer* dim = engine::ColorLayer::createModal();
    if (!dim) return nullptr;
    // The callback holds a plain pointer to its own owner, so it must not run after the layer is
    // destroyed.
    followVisibleSize(dim, [dim](engine::Size visible) {
        dim->setPosition(engine::Director::instance().visibleOrigin());
        dim->setContentSize(visible);
    });
    return dim;
}

engine::Vec2 visibleCentre() {
    const auto& director = engine::Director::instance();
    const engine::Size visible = director.visibleSize();
    // The origin counts too: origin (100, 0) with size 800 x 600 gives (500, 300).
    return director.visibleOrigin() + engine::Vec2{visible.width / 2, visible.height / 2};
}

}  // namespace vk
