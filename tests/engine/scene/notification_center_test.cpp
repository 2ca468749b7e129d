/*
 * Exercises the notification center: posting by name, changing registrations from inside a
 * callback, and the death of an observing node. Callbacks append to the fixture's list, so one
 * comparison shows who ran, in which order and with what payload.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/notification_center.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::NotificationCenter;
using engine::Ref;
using engine::TextObject;

class NotificationCenterTest : public vktest::EngineFixture {
protected:
    NotificationCenter& center = NotificationCenter::instance();
    std::vector<std::string> heard;
    // Only the addresses matter, as the identities under which observers register; the values are
    // not used.
    int a = 0, b = 0, c = 0;   // targets
};

std::string text(Ref* payload) {
    auto* t = dynamic_cast<TextObject*>(payload);
    return t ? t->text() : "<none>";
}

TEST_F(NotificationCenterTest, PostReachesObserversOfTheNameInOrder) {
    center.addObserver(&a, "continueGame", [&](Ref* p) { heard.push_back("a " + text(p)); });
    center.addObserver(&b, "PAUSE_Game", [&](Ref* p) { heard.push_back("b " + text(p)); });
    center.addObserver(&c, "continueGame", [&](Ref* p) { heard.push_back("c " + text(p)); });
    EXPECT_EQ(center.post("continueGame", TextObject::create("YES")), 2);
    EXPECT_EQ(center.post("SHOW_MORE_GAME_MSG"), 0);
    // Registering the same target and name again replaces the first callback and moves it to the
    // back: the second post logs c, then "a again".
    center.addObserver(&a, "continueGame", [&](Ref*) { heard.push_back("a again"); });
    center.post("continueGame");
    EXPECT_EQ(heard, (std::vector<std::string>{"a YES", "c YES", "c <none>", "a again"}));
}

TEST_F(NotificationCenterTest, ObserversMayRemoveThemselvesAndOthersDuringAPost) {
    center.addObserver(&a, "RESTART", [&](Ref*) {
        heard.push_back("a");
        // The callback goes on using its captures after dropping its own registration, so the
        // center has to keep a running callback alive.
        center.removeObserver(&a, "RESTART");
        center.removeAllObservers(&b);
        // c joins while the post is under way and first hears the next one.
        center.addObserver(&c, "RESTART", [&](Ref*) { heard.push_back("c"); });
    });
    center.addObserver(&b, "RESTART", [&](Ref*) { heard.push_back("b"); });
    center.post("RESTART", TextObject::create("YES"));
    EXPECT_EQ(heard, std::vector<std::string>{"a"});
    center.post("RESTART");
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "c"}));
}

TEST_F(NotificationCenterTest, DyingNodeStopsObserving) {
    engine::Node* layer = engine::Node::create();
    center.addObserver(layer, "PAUSE_Game", [&](Ref*) { heard.push_back("layer"); });
    EXPECT_TRUE(center.hasObserver(layer, "PAUSE_Game"));
    step();   // the unowned layer dies with the frame
    EXPECT_EQ(center.post("PAUSE_Game", TextObject::create("YES")), 0);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
