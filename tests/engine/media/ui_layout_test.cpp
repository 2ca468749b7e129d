/*
 * Builds widget trees from JSON text and checks the nodes, the log lines and the touches that come
 * out. Most tests load a text, find widgets by tag or name and compare their fields; the touch
 * tests first put the tree into a running scene so that the dispatcher reaches it. Picture sizes
 * come from a manifest declared in SetUp, so nearly all tests work without picture files. Faulty
 * input has two outcomes: a text with no usable root gives null, while a bad widget or value is
 * logged by its path and the rest still loads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/media/armature.h"
#include "engine/media/label.h"
#include "engine/media/label_atlas.h"
#include "engine/media/loading_bar.h"
#include "engine/media/sprite.h"
#include "engine/media/ui_layout.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/button.h"
#include "engine/scene/scene.h"
#include "tests/engine/media/render_fixture.h"

namespace {

using engine::Button;
using engine::Node;
using engine::RefPtr;
using engine::TouchEventType;
using engine::UiLayout;
using engine::UiPanel;
using engine::Vec2;

// A dialog-like tree: a board, a holder two levels down with buttons, every widget type once.
constexpr const char* kFixture = R"({"type": "panel", "name": "dialog", "size": [400, 300], "color": [0, 0, 80], "children": [
  {"type": "image", "tag": 1, "name": "board", "picture": "ui/board.png", "position": [200, 150]},
  {"type": "panel", "tag": 2, "name": "holder", "position": [50, 20], "size": [300, 100], "z": 3, "children": [
    {"type": "panel", "tag": 3, "name": "row", "children": [
      {"type": "button", "tag": 4, "name": "okbtn", "picture": "ui/ok.png", "pressed": "ui/ok_down.png",
       "position": [60, 50], "title": "OK"},
      {"type": "button", "tag": 5, "name": "nobtn", "picture": "ui/no.png", "position": [240, 50], "enabled": false}
    ]}
  ]},
  {"type": "loadingBar", "tag": 6, "name": "bar", "picture": "ui/bar.png", "percent": 40, "direction": "right",
   "position": [200, 260], "anchor": [1, 0.5]},
  {"type": "text", "tag": 7, "name": "caption", "text": "Paused", "fontSize": 18, "color": [250, 200, 0],
   "position": [200, 230], "visible": false},
  {"type": "numberLabel", "tag": 8, "name": "digits", "picture": "ui/digits.png", "startChar": "0", "cell": [20, 30],
   "text": "1234", "position": [200, 200], "scale": 0.5},
  {"type": "armature", "tag": 9, "name": "car", "armature": "Car", "play": "cardamage", "loop": true,
   "position": [100, 100], "z": -1},
  {"type": "image", "tag": 10, "name": "okbtn", "picture": "ui/board.png", "opacity": 128}
]})";

// The tests count on these sizes: the 100 by 60 button decides which taps hit, and the 200 by 30
// digits split into ten cells of 20 by 30.
constexpr const char* kFixtureManifest = R"({"pictures": {
  "ui/board.png": {"size": [360, 260]}, "ui/ok.png": {"size": [100, 60]}, "ui/ok_down.png": {"size": [100, 60]},
  "ui/no.png": {"size": [100, 60]}, "ui/bar.png": {"size": [300, 20]}, "ui/digits.png": {"size": [200, 30]}}})";

class UiLayoutTest : public vktest::RenderFixture {
protected:
    // The base SetUp empties the manifest, so the sizes have to be declared after it.
    void SetUp() override {
        RenderFixture::SetUp();
        declare(kFixtureManifest);
    }

    // Builds a new tree on each call, so a test can change its widgets without touching another's.
    UiPanel* loadFixture() { return UiLayout::loadText(kFixture, "fixture.json"); }
};

TEST_F(UiLayoutTest, BuildsEveryWidgetTypeWithItsFields) {
    UiPanel* root = loadFixture();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "dialog");
    EXPECT_EQ(root->contentSize(), (engine::Size{400, 300}));
    EXPECT_EQ(root->anchorPoint(), (Vec2{0, 0}));
    // The text gives three colour numbers; the missing alpha becomes 255.
    EXPECT_EQ(root->backgroundColor(), (engine::Color4B{0, 0, 80, 255}));

    auto* board = engine::findByTag<engine::Sprite>(root, 1);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->contentSize(), (engine::Size{360, 260}));   // the declared picture size
    EXPECT_EQ(board->position(), (Vec2{200, 150}));
    // The text sets no anchor here: an image is placed by its centre, while the root panel above
    // is placed by its corner.
    EXPECT_EQ(board->anchorPoint(), (Vec2{0.5f, 0.5f}));

    Node* holder = engine::findByName(root, "holder");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->localZOrder(), 3);

    auto* ok = engine::findByTag<Button>(root, 4);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->contentSize(), (engine::Size{100, 60}));
    EXPECT_NE(ok->pressedLook(), nullptr);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_FALSE(engine::findByTag<Button>(root, 5)->isEnabled());

    auto* bar = engine::findByName<engine::LoadingBar>(root, "bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->percent(), 40);
    EXPECT_EQ(bar->direction(), engine::LoadingBarDirection::Right);
    EXPECT_EQ(bar->anchorPoint(), (Vec2{1, 0.5f}));

    auto* caption = engine::findByTag<engine::Label>(root, 7);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->string(), "Paused");
    EXPECT_FLOAT_EQ(caption->fontSize(), 18);
    EXPECT_EQ(caption->textColor(), (engine::Color4B{250, 200, 0, 255}));
    EXPECT_FALSE(caption->isVisible());

    auto* digits = engine::findByTag<engine::LabelAtlas>(root, 8);
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->string(), "1234");
    EXPECT_EQ(digits->cellWidth(), 20);
    EXPECT_EQ(digits->cellHeight(), 30);
    EXPECT_EQ(digits->startChar(), '0');
    EXPECT_FLOAT_EQ(digits->scale(), 0.5f);

    auto* car = engine::findByTag<engine::Armature>(root, 9);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->currentMovementName(), "cardamage");
    EXPECT_TRUE(car->isLooping());
    // The children are kept in drawing order, not in the order of the text, where the car is the
    // last but one.
    EXPECT_EQ(root->children().front(), car);   // z -1 draws first

    // Looked up by tag, because this image shares the name "okbtn" with a button.
    EXPECT_EQ(engine::findByTag(root, 10)->opacity(), 128);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(UiLayoutTest, LookupsSearchTheWholeTreeAndReturnTheFirstInDrawingOrder) {
    UiPanel* root = loadFixture();
    ASSERT_NE(root, nullptr);
    // Three levels down, through two panels.
    EXPECT_EQ(engine::findByTag(root, 5)->name(), "nobtn");
    // "okbtn" names the button inside the holder (z 3) and a later image at z 0: the image draws first.
    EXPECT_EQ(engine::findByName(root, "okbtn")->tag(), 10);
    // The lookup on a const tree must find the same node as the one on a mutable tree.
    const Node* seen = root;
    EXPECT_EQ(engine::findByName(seen, "okbtn"), engine::findByName(root, "okbtn"));
    // The name is matched first and the type checked afterwards: the first "okbtn" is the image,
    // so asking for a Button gives null although a button of that name exists.
    EXPECT_EQ(engine::findByName<Button>(root, "okbtn"), nullptr);
    // Starting from the holder leaves the image outside the search, so the same question now finds
    // the button.
    EXPECT_EQ(engine::findByName<Button>(engine::findByTag(root, 2), "okbtn")->tag(), 4);
    EXPECT_EQ(engine::findByTag(root, 2)->name(), "holder");
    // The search includes the node it starts from.
    EXPECT_EQ(engine::findByName(root, "dialog"), root);
    // Typed lookups of another type, absent keys, the untagged marker, the empty name and a null root.
    EXPECT_EQ(engine::findByTag<engine::LoadingBar>(root, 1), nullptr);
    EXPECT_EQ(engine::findByTag(root, 404), nullptr);
    EXPECT_EQ(engine::findByTag(root, Node::kInvalidTag), nullptr);
    EXPECT_EQ(engine::findByName(root, ""), nullptr);
    // The cast gives the null a type, so that the compiler can choose between the const and the
    // mutable overload.
    EXPECT_EQ(engine::findByName(static_cast<Node*>(nullptr), "okbtn"), nullptr);
    // Here the type itself is what is searched for, so other nodes are passed over instead of
    // ending the search.
    EXPECT_EQ(engine::findFirstOfType<engine::Armature>(root)->tag(), 9);
    EXPECT_EQ(engine::findFirstOfType<UiPanel>(root), root);
}

TEST_F(UiLayoutTest, ButtonsReportTouchesThroughTheDispatcher) {
    engine::Scene* scene = runEmptyScene();
    UiPanel* root = loadFixture();
    ASSERT_NE(root, nullptr);
    // Touches are sent through the running scene, so the tree has to be part of it before the
    // first tap.
    scene->addChild(root);
    auto* ok = engine::findByName<Button>(engine::findByTag(root, 2), "okbtn");
    ASSERT_NE(ok, nullptr);
    std::vector<TouchEventType> events;
    ok->addTouchEventListener([&events](engine::Widget*, TouchEventType type) { events.push_back(type); });
    // The button's centre in the scene: holder at (50, 20), row at its origin, button at (60, 50).
    const Vec2 centre{110, 70};

    tap(centre);
    EXPECT_EQ(events, (std::vector<TouchEventType>{TouchEventType::Began, TouchEventType::Ended}));

    events.clear();
    touchDown(centre);
    // The pressed picture shows only while the finger is down; the check after the release expects
    // the normal one back.
    EXPECT_EQ(ok->shownLook(), ok->pressedLook());
    // The button covers x from 60 to 160, and this moves the finger to 310. Letting go outside
    // must report Cancelled and not Ended, so the button does not count as clicked.
    touchMove(centre + Vec2{200, 0});
    touchUp(centre + Vec2{200, 0});
    EXPECT_EQ(events,
              (std::vector<TouchEventType>{TouchEventType::Began, TouchEventType::Moved, TouchEventType::Cancelled}));
    EXPECT_EQ(ok->shownLook(), ok->normalLook());

    events.clear();
    tap(centre + Vec2{51, 0});   // just outside its 100-wide picture
    EXPECT_TRUE(events.empty());

    std::vector<TouchEventType> disabledEvents;
    engine::findByTag<Button>(root, 5)->addTouchEventListener(
        [&disabledEvents](engine::Widget*, TouchEventType type) { disabledEvents.push_back(type); });
    // The disabled button's centre: holder at (50, 20) plus button at (240, 50).
    tap({290, 70});
    EXPECT_TRUE(disabledEvents.empty());
}

TEST_F(UiLayoutTest, ATouchEnabledPanelKeepsTouchesFromWhatIsBehindIt) {
    engine::Scene* scene = runEmptyScene();
    // The root here has neither a type nor a name and still loads as a panel. The shield covers
    // the whole design size and, with z 1, lies above the button.
    UiPanel* root = UiLayout::loadText(R"({"children": [
        {"type": "button", "name": "behind", "picture": "ui/ok.png", "position": [100, 100]},
        {"type": "panel", "name": "shield", "size": [1024, 768], "touchEnabled": true, "z": 1}]})",
                                       "shield.json");
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    int behindEvents = 0;
    engine::findByName<Button>(root, "behind")->addTouchEventListener(
        [&behindEvents](engine::Widget*, TouchEventType) { ++behindEvents; });
    tap({100, 100});
    EXPECT_EQ(behindEvents, 0);
    // A hidden panel must stop catching touches as well as stop being drawn.
    engine::findByName(root, "shield")->setVisible(false);
    tap({100, 100});
    // One tap reports Began and Ended, so the count goes from 0 to 2.
    EXPECT_EQ(behindEvents, 2);
}

// Covers both ways to fail as a whole: a file that is not there, and a text that is not JSON or
// does not hold a panel at its root.
TEST_F(UiLayoutTest, AMissingOrMalformedFileGivesNullAndALogLineNamingIt) {
    EXPECT_EQ(UiLayout::load("publish/nowhere.json"), nullptr);
    EXPECT_TRUE(log.contains("publish/nowhere.json")) << log.lines().back();

    // The position in the first message counts from 1: in the second line, two spaces, the quoted
    // key, the colon, a space and the bracket take 15 columns, so the stray brace is at column 16.
    const struct {
        const char* text;
        const char* logged;
    } cases[] = {
        {"{\"type\": \"panel\",\n  \"children\": [}\n", "broken.json is not valid JSON at line 2, column 16"},
        {"", "broken.json is not valid JSON"},
        {"[1, 2]", "broken.json: the file must hold one JSON object"},
        {R"({"type": "button", "picture": "ui/ok.png"})", "broken.json: the root widget must be a panel, not \"button\""},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so a line logged by an earlier one cannot satisfy the check.
        log.clear();
        EXPECT_EQ(UiLayout::loadText(c.text, "broken.json"), nullptr) << c.text;
        EXPECT_TRUE(log.contains(c.logged)) << c.text << " logged: " << (log.lines().empty() ? "" : log.lines().back());
    }
}

// A widget whose type is unknown takes its children with it, so tag 2 is gone although an image is
// a known type. The log gives the path from the root, using the name or, for a widget without one,
// "#" and the tag.
TEST_F(UiLayoutTest, AnUnknownWidgetIsSkippedWithItsChildrenAndTheRestLoads) {
    UiPanel* root = UiLayout::loadText(R"({"name": "screen", "children": [
        {"type": "slider", "name": "volume", "children": [{"type": "image", "tag": 2, "picture": "ui/ok.png"}]},
        {"tag": 3},
        {"type": "image", "tag": 4, "picture": "ui/ok.png"}]})",
                                       "screen.json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(engine::findByName(root, "volume"), nullptr);
    EXPECT_EQ(engine::findByTag(root, 2), nullptr);
    EXPECT_EQ(engine::findByTag(root, 3), nullptr);
    EXPECT_NE(engine::findByTag(root, 4), nullptr);
    EXPECT_TRUE(log.contains("screen.json: widget \"screen/volume\" has the unknown type \"slider\""));
    EXPECT_TRUE(log.contains("screen.json: widget \"screen/#3\" has no \"type\""));
}

TEST_F(UiLayoutTest, WidgetsNestedTooDeepAreSkippedAndTheRestLoads) {
    // Each panel is tagged with its level; a runaway nesting like this one used to overflow the stack.
    constexpr int levels = 100000;
    std::string text = R"({"name": "deep", "children": [)";
    for (int level = 1; level <= levels; ++level) {
        text += R"({"type": "panel", "tag": )" + std::to_string(level) + R"(, "children": [)";
    }
    // Closes the array and the object of each level, which leaves "after" as a sibling of the
    // outermost panel and outside the deep nesting.
    for (int level = 1; level <= levels; ++level) text += "]}";
    text += R"(, {"type": "image", "name": "after", "picture": "ui/ok.png"}]})";

    UiPanel* root = UiLayout::loadText(text, "deep.json");
    ASSERT_NE(root, nullptr);
    // Level 64 is the last one built. Its children are skipped, so tag 65 and everything below it
    // are missing.
    EXPECT_NE(engine::findByTag(root, 64), nullptr);
    EXPECT_EQ(engine::findByTag(root, 65), nullptr);
    EXPECT_NE(engine::findByName(root, "after"), nullptr);
    EXPECT_TRUE(log.contains("deep.json: widget \"deep/#1/#2/#3/")) << log.lines().back();
    EXPECT_TRUE(log.contains("/#64\": widgets nest at most 64 levels deep; its children are skipped"));
}

TEST_F(UiLayoutTest, ABadValueFallsBackToItsDefaultWithALogLineNamingTheWidgetAndKey) {
    // Each widget has one fault, and key is the name the log must mention. Some numbers would look
    // valid if cut to 32 bits before the range check: 4294967296 would become an opacity of 0, and
    // -4294967295 a colour value of 1. The range must therefore be checked on the full number.
    const struct {
        const char* widget;
        const char* key;
    } cases[] = {
        {R"({"type": "image", "name": "w", "picture": "ui/ok.png", "position": "left"})", "position"},
        {R"({"type": "image", "name": "w", "picture": "ui/ok.png", "tag": 1.5})", "tag"},
        {R"({"type": "image", "name": "w", "picture": "ui/ok.png", "anchor": [0.5]})", "anchor"},
        {R"({"type": "image", "name": "w", "picture": "ui/ok.png", "visible": "no"})", "visible"},
        {R"({"type": "image", "name": "w", "picture": "ui/ok.png", "opacity": 300})", "opacity"},
        {R"({"type": "image", "name": "w", "picture": "ui/ok.png", "opacity": 4294967296})", "opacity"},
        {R"({"type": "image", "name": "w", "picture": "ui/ok.png", "tag": 9223372036854775807})", "tag"},
        {R"({"type": "panel", "name": "w", "color": [0, 0, -4294967295]})", "color"},
        {R"({"type": "image", "name": "w", "picture": "ui/ok.png", "size": [-1, 20]})", "size"},
        {R"({"type": "image", "name": "w"})", "picture"},
        {R"({"type": "panel", "name": "w", "color": [0, 0, 256]})", "color"},
        {R"({"type": "loadingBar", "name": "w", "picture": "ui/bar.png", "direction": "up"})", "direction"},
        {R"({"type": "text", "name": "w", "text": "hi", "fontSize": 0})", "fontSize"},
        {R"({"type": "text", "name": "w", "text": "hi", "fontSize": 90000})", "fontSize"},
        {R"({"type": "button", "name": "w", "picture": "ui/ok.png", "title": "Go", "titleSize": 1e300})", "titleSize"},
        {R"({"type": "image", "name": "w", "picture": "ui/ok.png", "position": [1e300, 0]})", "position"},
        {R"({"type": "image", "name": "w", "picture": "ui/ok.png", "scale": -1e300})", "scale"},
        {R"({"type": "numberLabel", "name": "w", "picture": "ui/digits.png", "startChar": "01"})", "startChar"},
        {R"({"type": "numberLabel", "name": "w", "picture": "ui/digits.png", "cell": [0, 30]})", "cell"},
        {R"({"type": "panel", "name": "w", "children": {}})", "children"},
        // Beyond what a 1024 x 768 design can use: gigabytes of picture, or an int overflow.
        {R"({"type": "image", "name": "w", "picture": "ui/ok.png", "scale": 1000})", "scale"},
        {R"({"type": "image", "name": "w", "picture": "ui/ok.png", "scale": [1, 9]})", "scale"},
        {R"({"type": "image", "name": "w", "picture": "ui/ok.png", "size": [5000, 20]})", "size"},
        {R"({"type": "text", "name": "w", "text": "hi", "size": [3e9, 20]})", "size"},
        {R"({"type": "numberLabel", "name": "w", "picture": "ui/digits.png", "cell": [3e9, 30]})", "cell"},
    };
    for (const auto& c : cases) {
        log.clear();
        // Wrapped in a root called "screen", so each message has the same path, "screen/w".
        const std::string text = std::string(R"({"name": "screen", "children": [)") + c.widget + "]}";
        UiPanel* root = UiLayout::loadText(text, "values.json");
        ASSERT_NE(root, nullptr) << c.widget;
        Node* w = engine::findByName(root, "w");
        // A bad value must not cost the widget itself; even the image without a picture is still
        // there.
        ASSERT_NE(w, nullptr) << c.widget;
        EXPECT_TRUE(log.contains("values.json: widget \"screen/w\": \"" + std::string(c.key) + "\""))
            << c.widget << " logged: " << (log.lines().empty() ? "nothing" : log.lines().back());
        // These defaults are checked for all cases, so a new case may not give a valid position,
        // opacity or x scale that differs from them.
        EXPECT_EQ(w->position(), (Vec2{0, 0})) << c.widget;
        EXPECT_TRUE(w->isVisible()) << c.widget;
        EXPECT_EQ(w->opacity(), 255) << c.widget;
        EXPECT_EQ(w->scaleX(), 1) << c.widget;
        // Sizes differ from one widget type to another, so only the upper limit can be checked for
        // all of them.
        EXPECT_LE(w->contentSize().width, UiLayout::kLargestSide) << c.widget;
    }
}

// Without a cell size the picture's width is divided by ten: 200 / 10 = 20, with the full height
// of 30. The text "42" then takes two cells, 40 by 30.
TEST_F(UiLayoutTest, ANumberLabelWithoutCellsReadsItsPictureAsTenDigits) {
    UiPanel* root = UiLayout::loadText(
        R"({"children": [{"type": "numberLabel", "tag": 1, "picture": "ui/digits.png", "text": "42"}]})", "digits.json");
    ASSERT_NE(root, nullptr);
    auto* digits = engine::findByTag<engine::LabelAtlas>(root, 1);
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->cellWidth(), 20);
    EXPECT_EQ(digits->cellHeight(), 30);
    EXPECT_EQ(digits->contentSize(), (engine::Size{40, 30}));
}

// Code that looks the widget up by its tag still gets a node at the right place, only not an
// Armature.
TEST_F(UiLayoutTest, AnArmatureWithoutADescriptionStaysAsAnEmptyNodeThatKeepsItsTag) {
    UiPanel* root = UiLayout::loadText(
        R"({"children": [{"type": "armature", "tag": 7, "armature": "NoSuchArmature", "position": [5, 6]}]})",
        "armature.json");
    ASSERT_NE(root, nullptr);
    Node* holder = engine::findByTag(root, 7);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Armature*>(holder), nullptr);
    EXPECT_EQ(holder->position(), (Vec2{5, 6}));
    // The root has no name in this text, so the path starts with "root".
    EXPECT_TRUE(log.contains("armature.json: widget \"root/#7\": no armature \"NoSuchArmature\""));
}

TEST_F(UiLayoutTest, APanelDrawsItsColourUnderItsPicture) {
    // This test compares pixels, so it needs a real picture file and not just a declared size.
    writeSolidPicture("ui/stripe.png", 10, 10, {0, 255, 0, 255});
    UiPanel* root = UiLayout::loadText(R"({"size": [100, 80], "color": [255, 0, 0], "children": [
        {"type": "panel", "position": [50, 0], "size": [50, 80], "picture": "ui/stripe.png"}]})",
                                       "panel.json");
    ASSERT_NE(root, nullptr);
    // The tree is not added to a scene, so this reference holds it while it is drawn.
    RefPtr<Node> keep(root);
    draw(root);
    // The root covers x from 0 to 100 and the inner panel its right half, from 50. So x = 20 shows
    // the red fill, x = 70 the 10 by 10 picture stretched over the panel, and x = 120 the black
    // background.
    EXPECT_TRUE(vktest::colourNear(pixel(20, 40), {255, 0, 0, 255}));
    EXPECT_TRUE(vktest::colourNear(pixel(70, 40), {0, 255, 0, 255}));
    EXPECT_TRUE(vktest::colourNear(pixel(120, 40), {0, 0, 0, 255}));
}

}  // namespace
