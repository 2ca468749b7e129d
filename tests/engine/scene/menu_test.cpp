/*
 * Drives menus with simulated touches and checks which items are selected, which are activated and
 * which touches get through to listeners behind. Logging items write "s" when selected, "u" when
 * unselected and "A" when activated to one string, so a test compares the whole order of events at
 * once. Other tests count the calls of a listener behind the menu, or read which look of a sprite
 * item is visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item_sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/touch.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Menu;
using engine::MenuItem;
using engine::MenuItemSprite;
using engine::Node;

class MenuTest : public vktest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runEmptyScene();
    }

    // A 100 × 50 look.
    static Node* look() {
        Node* n = Node::create();
        n->setContentSize({100, 50});
        return n;
    }

    // An item centred at `at` that logs its notifications.
    struct LoggingItem : MenuItem {
        std::string* log = nullptr;
        void selected() override {
            MenuItem::selected();
            *log += "s";
        }
        void unselected() override {
            MenuItem::unselected();
            *log += "u";
        }
    };
    // The log pointer is set here before the item can be touched, because selected() and
    // unselected() write through it unchecked. The callback adds its "A" to the same string.
    LoggingItem* item(engine::Vec2 at) {
        auto* i = engine::createObject<LoggingItem>();
        i->log = &events;
        i->setContentSize({100, 50});
        i->setPosition(at);
        i->setCallback([this](MenuItem*) { events += "A"; });
        return i;
    }

    engine::Scene* scene = nullptr;
    std::string events;
};

TEST_F(MenuTest, ActivatesOnlyWhenTheFingerLiftsOnTheItem) {
    LoggingItem* a = item({100, 100});
    LoggingItem* b = item({300, 100});
    scene->addChild(Menu::create({a, b}));

    // The item covers x 50 to 150 and y 75 to 125, so this tap hits it off centre. It is
    // unselected before its callback runs.
    tap({120, 110});
    EXPECT_EQ(events, "suA");

    events.clear();
    drag({100, 100}, {600, 600});
    EXPECT_EQ(events, "su") << "released outside: no callback";

    events.clear();
    // The finger starts on a, leaves it and reaches b in the same touch. The selection follows it,
    // and the item under the finger at release is activated.
    touchDown({100, 100});
    touchMove({600, 600});
    touchMove({300, 100});
    touchUp({300, 100});
    EXPECT_EQ(events, "susuA") << "off a, onto b, released on b";
}

TEST_F(MenuTest, DisabledOrHiddenItemsAndEmptySpotsLetTheTouchThrough) {
    int behind = 0;
    auto* listener = engine::TouchListener::create();
    // The listener counts the touch and declines it, so it measures what gets past the menu
    // without claiming anything itself.
    listener->onBegan = [&](const engine::Touch&) {
        ++behind;
        return false;
    };
    Node* field = Node::create();
    field->addTouchListener(listener);
    scene->addChild(field);

    LoggingItem* a = item({100, 100});
    LoggingItem* b = item({300, 100});
    a->setEnabled(false);
    b->setVisible(false);
    scene->addChild(Menu::create({a, b}), 1);
    // One tap on the disabled item, one on the hidden item and one on an empty spot: each must
    // reach the field behind.
    tap({100, 100});
    tap({300, 100});
    tap({800, 600});
    EXPECT_EQ(events, "");
    EXPECT_EQ(behind, 3);

    a->setEnabled(true);
    tap({100, 100});
    EXPECT_EQ(events, "suA");
    EXPECT_EQ(behind, 3) << "a hit item swallows";
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    LoggingItem* a = item({100, 100});
    Menu* menu = Menu::create({a});
    scene->addChild(menu);
    // The menu is removed while it is still handling the touch that led to this call, and the item
    // passed in must still be the one that was tapped.
    a->setCallback([&](MenuItem* self) {
        events += "A";
        EXPECT_EQ(self, a);
        menu->removeFromParent();
    });
    tap({100, 100});
    step();
    EXPECT_EQ(events, "suA");
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(MenuTest, MenuItemSpriteShowsTheLookOfItsState) {
    Node* normal = look();
    Node* selected = look();
    Node* disabled = look();
    int activations = 0;
    MenuItemSprite* item = MenuItemSprite::create(normal, selected, disabled, [&](MenuItem*) { ++activations; });
    item->setPosition(200, 200);
    scene->addChild(Menu::create({item}));
    EXPECT_EQ(item->contentSize(), (engine::Size{100, 50}));
    // Joins a letter for each visible look, so comparing with a single letter also proves that the
    // other two are hidden.
    auto shown = [&] {
        return std::string(normal->isVisible() ? "n" : "") + (selected->isVisible() ? "s" : "") +
               (disabled->isVisible() ? "d" : "");
    };
    EXPECT_EQ(shown(), "n");
    touchDown({200, 200});
    EXPECT_EQ(shown(), "s");
    touchUp({200, 200});
    EXPECT_EQ(shown(), "n");
    EXPECT_EQ(activations, 1);
    item->setEnabled(false);
    EXPECT_EQ(shown(), "d");
    tap({200, 200});
    EXPECT_EQ(activations, 1);

    // Called directly, without a menu or a touch, as only the choice of look matters here.
    MenuItemSprite* plain = MenuItemSprite::create(look(), nullptr, nullptr);
    plain->selected();
    EXPECT_TRUE(plain->normalLook()->isVisible()) << "no selected look: the normal one stays";
}

TEST_F(MenuTest, EmptyItemSwallowsTouchesOverItsArea) {
    int behind = 0;
    auto* listener = engine::TouchListener::create();
    // The comma expression counts the touch and then returns false.
    listener->onBegan = [&](const engine::Touch&) { return ++behind, false; };
    scene->addTouchListener(listener);
    MenuItem* shield = MenuItem::create();
    shield->setContentSize(engine::Director::instance().visibleSize());
    // With its anchor in the corner, the item reaches from (0, 0) over the visible size, so taps
    // near both far corners hit it. It has no callback and still has to keep them from the scene's
    // listener.
    shield->setAnchorPoint({0, 0});
    scene->addChild(Menu::create({shield}));
    tap({10, 10});
    tap({1000, 700});
    EXPECT_EQ(behind, 0);
}

}  // namespace
