/*
 * Checks the layout files under publish/ against a hand-kept table of the widgets the game reaches
 * in them. Table rows are built by small helpers, and a test loads each listed file and looks up
 * every row by tag, or by name below a tagged widget. Other tests compare the directory with the
 * table and the pictures in the JSON with the asset manifest, and load the README example and the
 * game_ manifest files. Where logged lines count as failures, the log must be emptied after set-up
 * and before the load being judged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/media/armature.h"
#include "engine/media/asset_manifest.h"
#include "engine/media/loading_bar.h"
#include "engine/media/sprite.h"
#include "engine/media/ui_layout.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/button.h"
#include "tests/engine/media/render_fixture.h"

namespace {

using engine::Node;

// Any accepts whatever node is found, for rows where only presence and visibility matter.
enum class Kind { Any, Image, Button, Bar, Armature };

// One widget the game reaches in a shipped layout: by tag, or by name (below the widget tagged `under`
// when that is not 0), of a kind, hidden or shown when the layout loads, and for armatures a movement
// the game plays on it.
struct Expected {
    // Not used for the lookup when name is set; byName stores Node::kInvalidTag here.
    int tag;
    const char* name;
    // With 0 the lookup starts at the layout's root.
    int under;
    Kind kind;
    bool visible;
    // Null skips the movement check.
    const char* movement;
};

struct ShippedLayout {
    const char* file;
    std::vector<Expected> widgets;
};

// Leaves under at 0, so the search covers the whole layout; byTag(10088) alone asks for a visible
// node of any type.
Expected byTag(int tag, Kind kind = Kind::Any, bool visible = true, const char* movement = nullptr) {
    return {tag, nullptr, 0, kind, visible, movement};
}
// Rows made here always expect a visible widget and check no movement.
Expected byName(int under, const char* name, Kind kind) { return {Node::kInvalidTag, name, under, kind, true, nullptr}; }

// The container's own row comes first, so a missing 10006 is reported as such before the buttons
// inside it are looked up.
std::vector<Expected> dialogButtons() {
    return {byTag(10006), byName(10006, "homebtn", Kind::Button), byName(10006, "reloadbtn", Kind::Button),
            byName(10006, "gobtn", Kind::Button), byName(10006, "settingbtn", Kind::Button)};
}

// Takes the first list by value, so it can be extended and returned while the second stays
// untouched.
std::vector<Expected> joined(std::vector<Expected> a, const std::vector<Expected>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<ShippedLayout>& shippedLayouts() {
    // Built once, on the first call. Keep the publish/ prefix in each path: it is passed to the
    // loader as it stands and compared with the names found in the directory.
    static const std::vector<ShippedLayout> layouts = {
        {"publish/gameScene.json",
         {byTag(10008, Kind::Image), byTag(10012), byName(10012, "Button_2", Kind::Button),
          byTag(10013, Kind::Image, false), byTag(10014), byName(10014, "ProgressBar_1", Kind::Bar),
          byTag(10015, Kind::Armature, true, "cargood"), byTag(10017, Kind::Armature),
          byTag(10038, Kind::Image, false), byTag(10039, Kind::Image, false)}},
        {"publish/pause.json", joined(dialogButtons(), {byTag(10088), byTag(10004, Kind::Image)})},
        {"publish/continue.json",
         {byTag(10088), byTag(10029, Kind::Image), byTag(10031), byName(10031, "Button_1", Kind::Button),
          byName(10031, "Button_2", Kind::Button)}},
        {"publish/completed.json",
         joined(dialogButtons(),
                {byTag(10088), byTag(10039, Kind::Image), byTag(10065, Kind::Image),
                 byTag(10017, Kind::Armature, true, "yingyin"), byTag(10018, Kind::Armature, true, "yingyin"),
                 byTag(10044, Kind::Image), byTag(10063, Kind::Image, false)})},
    };
    return layouts;
}

// A class derived from the wanted one passes too, because the test is a dynamic_cast.
bool isKind(Node* node, Kind kind) {
    switch (kind) {
        case Kind::Any: return true;
        case Kind::Image: return dynamic_cast<engine::Sprite*>(node) != nullptr;
        case Kind::Button: return dynamic_cast<engine::Button*>(node) != nullptr;
        case Kind::Bar: return dynamic_cast<engine::LoadingBar*>(node) != nullptr;
        case Kind::Armature: return dynamic_cast<engine::Armature*>(node) != nullptr;
    }
    return false;
}

// Every picture a layout file names, read from its JSON.
void collectPictures(const nlohmann::json& widget, std::set<std::string>& out) {
    // Values that are not strings are skipped, and the set keeps a picture used by several widgets
    // only once.
    for (const char* key : {"picture", "pressed", "disabled"}) {
        if (auto it = widget.find(key); it != widget.end() && it->is_string()) out.insert(it->get<std::string>());
    }
    if (auto it = widget.find("children"); it != widget.end() && it->is_array()) {
        // Children are walked to any depth, so pictures of nested widgets are collected too.
        for (const auto& child : *it) collectPictures(child, out);
    }
}

class ShippedLayoutsTest : public vktest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine::AssetManifest::instance().loadFromSearchPaths();
        // Drops whatever loading the manifest logged, so a test sees only messages caused by its
        // own work.
        log.clear();
    }
};

// Works from the directory to the table: a new layout added on disk fails here until it gets an
// entry above.
TEST_F(ShippedLayoutsTest, EveryLayoutFileIsListedHere) {
    std::set<std::string> listed;
    for (const ShippedLayout& layout : shippedLayouts()) listed.insert(layout.file);
    for (const auto& entry : std::filesystem::directory_iterator(vktest::assetsDir() + "/publish")) {
        if (entry.path().extension() != ".json") continue;
        EXPECT_TRUE(listed.count("publish/" + entry.path().filename().string())) << entry.path();
    }
}

TEST_F(ShippedLayoutsTest, EachLayoutLoadsCleanlyWithTheWidgetsTheGameFindsInIt) {
    for (const ShippedLayout& layout : shippedLayouts()) {
        SCOPED_TRACE(layout.file);
        // Without this, messages from one layout would be reported again under the next one.
        log.clear();
        engine::RefPtr<Node> root(engine::UiLayout::load(layout.file));
        ASSERT_TRUE(root);
        // Each logged line becomes a failure of its own, with the layout's name from the trace.
        for (const std::string& line : log.lines()) ADD_FAILURE() << line;
        for (const Expected& e : layout.widgets) {
            SCOPED_TRACE(e.name ? std::string(e.name) : std::to_string(e.tag));
            Node* scope = e.under ? engine::findByTag(root.get(), e.under) : root.get();
            ASSERT_NE(scope, nullptr);
            Node* node = e.name ? engine::findByName(scope, e.name) : engine::findByTag(scope, e.tag);
            // ASSERT leaves the whole test, so after one missing widget the remaining rows and
            // layouts are not checked; the EXPECT lines below let the loop go on.
            ASSERT_NE(node, nullptr);
            EXPECT_TRUE(isKind(node, e.kind));
            EXPECT_EQ(node->isVisible(), e.visible);
            if (auto* armature = dynamic_cast<engine::Armature*>(node); armature && e.movement) {
                EXPECT_TRUE(armature->hasMovement(e.movement)) << e.movement;
            }
        }
    }
}

TEST_F(ShippedLayoutsTest, EveryPictureOfALayoutIsDeclaredInTheManifest) {
    for (const ShippedLayout& layout : shippedLayouts()) {
        const auto text = engine::Files::instance().readAll(layout.file);
        ASSERT_TRUE(text) << layout.file;
        std::set<std::string> pictures;
        // Exceptions are off, so malformed JSON becomes a discarded value that yields no pictures
        // instead of throwing.
        collectPictures(nlohmann::json::parse(*text, nullptr, false), pictures);
        for (const std::string& picture : pictures) {
            EXPECT_TRUE(engine::AssetManifest::instance().pictureSize(picture)) << layout.file << ": " << picture;
        }
    }
}

TEST_F(ShippedLayoutsTest, TheFormatExampleInTheReadmeLoadsCleanly) {
    const auto readme = engine::Files::instance().readAll("publish/README.md");
    ASSERT_TRUE(readme);
    const std::size_t start = readme->find("```json\n");
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = readme->find("```", start + 8);
    ASSERT_NE(end, std::string::npos);
    // The opening marker is 8 characters long, newline included. With it at 100 and the closing
    // one at 150, the text starts at 108 and is 150 - 100 - 8 = 42 characters long.
    engine::RefPtr<Node> root(engine::UiLayout::loadText(readme->substr(start + 8, end - start - 8), "README example"));
    ASSERT_TRUE(root);
    for (const std::string& line : log.lines()) ADD_FAILURE() << line;
    auto* go = engine::findByName<engine::Button>(root.get(), "gobtn");
    ASSERT_NE(go, nullptr);
    // Checks nesting as well as presence: the button must sit directly in the widget tagged 10006.
    EXPECT_EQ(go->parent(), engine::findByTag(root.get(), 10006));
    EXPECT_NE(engine::findByName<engine::Armature>(root.get(), "flag"), nullptr);
}

TEST_F(ShippedLayoutsTest, TheGamesManifestFilesReadWithoutComplaint) {
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(vktest::assetsDir() + "/manifest")) {
        // Searching backwards from position 0 can match only there, which makes this a starts-with
        // test.
        if (entry.path().filename().string().rfind("game_", 0) != 0) continue;
        EXPECT_TRUE(engine::AssetManifest::instance().loadFile(entry.path().string())) << entry.path();
        ++read;
    }
    // Without the count, a directory with no matching files would pass unnoticed.
    EXPECT_GT(read, 0);
    for (const std::string& line : log.lines()) ADD_FAILURE() << line;
}

}  // namespace
