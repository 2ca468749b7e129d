// Menu: a layer of menu items driven by one swallowing single-touch listener. It claims a touch only
// when it starts on an enabled, visible item, follows the finger from item to item (selected and
// unselected as it goes) and activates the item under the finger when it lifts. One finger at a time.
#pragma once

#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/menu_item.h"

namespace engine {

struct Touch;

class Menu : public Layer {
public:
    static Menu* create(std::vector<MenuItem*> items = {}) { return createObject<Menu>(std::move(items)); }
    explicit Menu(std::vector<MenuItem*> items);
    bool init() override;

    void addItem(MenuItem* item, int localZOrder = 0) { addChild(item, localZOrder); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    MenuItem* trackedItem() const { return tracked_.get(); }

    // The frontmost enabled, visible item under a world point, or null.
    MenuItem* itemAt(Vec2 worldPoint) const;

private:
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled(const Touch& touch);

    std::vector<RefPtr<MenuItem>> initialItems_;
    WeakRef<MenuItem> tracked_;
    int trackedTouch_ = -1;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace engine
