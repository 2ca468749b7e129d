/*
 * Walks a node tree in drawing order and sorts what it meets into places that answer a finger and
 * places that stop one. Surveyor::walk fixes the order and skips hidden subtrees; look classifies
 * one node and appends to the survey that surveyTouches returns. Nothing is resolved between the
 * two lists: whether a blocker covers a touchable is left to the caller, who can compare
 * rectangles and order numbers.
 */
#include "engine/scene/touch_survey.h"

#include "engine/scene/button.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/node.h"
#include "engine/scene/touch.h"
#include "engine/scene/touch_areas.h"

namespace engine {
namespace {

bool hasSwallowingListener(const Node& node) {
    for (const TouchListenerBase* base : node.touchListeners()) {
        const auto* listener = dynamic_cast<const TouchListener*>(base);
        if (listener && listener->isEnabled() && listener->swallowTouches()) return true;
    }
    return false;
}

class Surveyor {
public:
    explicit Surveyor(TouchSurvey& out) : out_(out) {}

    void walk(Node* node) {
        if (!node->isVisible()) return;
        const auto& children = node->children();
        // Children with negative z come before their parent. The single index relies on the list
        // being sorted by z, as the first loop stops at the first child that is not negative.
        std::size_t i = 0;
        for (; i < children.size() && children[i]->localZOrder() < 0; ++i) walk(children[i]);
        look(*node);
        for (; i < children.size(); ++i) walk(children[i]);
    }

private:
    void look(Node& node) {
        // Taken before any early return, so nodes that are not listed use up a number too.
        const std::size_t order = order_++;
        if (!node.isRunning() || node.isPaused()) return;
        if (auto* item = dynamic_cast<MenuItem*>(&node)) {
            const auto* menu = dynamic_cast<const Menu*>(item->parent());
            if (!menu || !menu->isEnabled() || menu->isPaused() || !item->isEnabled()) return;
            if (item->hasCallback()) {
                out_.touchables.push_back({Touchable::Kind::MenuItem, item, item, item->name(), item->worldBoundingBox(), order});
            } else {
                out_.blockers.push_back({item, item->worldBoundingBox(), order});
            }
            return;
        }
        if (auto* widget = dynamic_cast<Widget*>(&node)) {
            if (!widget->isTouchEnabled() || !widget->isEnabled()) return;
            if (dynamic_cast<Button*>(widget)) {
                out_.touchables.push_back({Touchable::Kind::Widget, widget, widget, widget->name(), widget->worldBoundingBox(), order});
            } else if (widget->isSwallowingTouches()) {
                out_.blockers.push_back({widget, widget->worldBoundingBox(), order});
            }
            return;
        }
        // No return here: a layer can be both a blocker and an owner of areas, and then its
        // entries share one order.
        if (dynamic_cast<ColorLayer*>(&node) && hasSwallowingListener(node)) {
            out_.blockers.push_back({&node, node.worldBoundingBox(), order});
        }
        if (const auto* owner = dynamic_cast<const TouchAreaOwner*>(&node)) {
            for (const TouchArea& area : owner->touchAreas()) {
                out_.touchables.push_back({Touchable::Kind::Area, &node, area.picture, area.name, area.world, order});
            }
        }
    }

    TouchSurvey& out_;
    std::size_t order_ = 0;
};

}  // namespace

TouchSurvey surveyTouches(Node& root) {
    TouchSurvey survey;
    Surveyor(survey).walk(&root);
    return survey;
}

}  // namespace engine
