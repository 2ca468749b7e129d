/*
 * Checks the helpers that find widgets, sprites and armatures inside a screen layout, load layout
 * files and attach button handlers. The fixture builds a small tree by hand and keeps a pointer to
 * each part, so a lookup by name or tag can be compared with the exact node. Failed lookups are
 * expected to return null, while a failed file load still returns a node.
 */
#include "engine/media/armature.h"
#include "engine/media/loading_bar.h"
#include "engine/media/sprite.h"
#include "engine/scene/button.h"
#include "engine/scene/scene.h"
#include "game/common/utils.h"
#include "tests/game/app_fixture.h"

namespace {

// A layout as the screens get it: a root with tagged panels holding named widgets, sprites and armatures.
class UtilsLayoutTest : public vktest::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        root = engine::Node::create();
        runEmptyScene()->addChild(root);

        panel = engine::Node::create();
        root->addChild(panel, 0, 10014);
        engine::Node* label = engine::Node::create();
        label->setName("Text_title");
        panel->addChild(label);
        // The button sits in an unnamed group below the panel, so finding it from the panel or the
        // root takes a search deeper than direct children.
        engine::Node* group = engine::Node::create();
        panel->addChild(group);
        button = engine::Button::create();
        button->setName("Button_pause");
        button->setContentSize({80, 80});
        // The ancestors keep their default positions, so this is also the point on the screen that
        // the handler test taps.
        button->setPosition(500, 400);
        group->addChild(button);
        bar = engine::LoadingBar::create("", 100);
        bar->setName("ProgressBar_1");
        panel->addChild(bar);

        engine::Node* scoreHolder = engine::Node::create();
        root->addChild(scoreHolder, 0, 10013);
        sprite = engine::Sprite::create();
        scoreHolder->addChild(sprite);

        auto data = std::make_shared<engine::ArmatureData>();
        data->name = "test_hero";
        data->bones.push_back({"body", "", engine::Rect{0, 0, 10, 10}, engine::Vec2{}, "", 0, -1});
        engine::Node* hero = engine::Node::create();
        root->addChild(hero, 0, 10017);
        armature = engine::Armature::createWithData(data);
        hero->addChild(armature);
        step();
    }

    engine::Node* root = nullptr;
    engine::Node* panel = nullptr;
    engine::Button* button = nullptr;
    engine::LoadingBar* bar = nullptr;
    engine::Sprite* sprite = nullptr;
    engine::Armature* armature = nullptr;
};

TEST_F(UtilsLayoutTest, WidgetsAreFoundByNameAndKind) {
    EXPECT_EQ(Utils::getButton(panel, "Button_pause"), button);
    EXPECT_EQ(Utils::getStudioLoadingBar(root, "ProgressBar_1"), bar);
    // The name exists but belongs to a button, so the kind check turns the match into null. The
    // next line does the same with a plain node.
    EXPECT_EQ(Utils::getStudioLoadingBar(root, "Button_pause"), nullptr);
    EXPECT_EQ(Utils::getButton(root, "Text_title"), nullptr);
    EXPECT_EQ(Utils::getButton(root, "Button_missing"), nullptr);
    EXPECT_EQ(Utils::getButton(nullptr, "Button_pause"), nullptr);
    EXPECT_EQ(Utils::getButton(panel, nullptr), nullptr);
}

TEST_F(UtilsLayoutTest, SpritesAndArmaturesAreFoundUnderTheirHolders) {
    // The tag names the holder, and the sprite is looked for beneath it.
    EXPECT_EQ(Utils::getStudioSpriteFromParent(root, 10013), sprite);
    // A node that is itself a sprite is returned as it is.
    EXPECT_EQ(Utils::getStudioSprite(sprite), sprite);
    EXPECT_EQ(Utils::getStudioArmature(root->getChildByTag(10017)), armature);
    EXPECT_EQ(Utils::getStudioSpriteFromParent(root, 99999), nullptr);
    // The armature hangs under a sibling of the panel, which the search does not reach.
    EXPECT_EQ(Utils::getStudioArmature(panel), nullptr);
    EXPECT_EQ(Utils::getStudioSpriteFromParent(nullptr, 10013), nullptr);
}

TEST_F(UtilsLayoutTest, LayoutFilesBuildTheirTreeAndAMissingOneAnEmptyNode) {
    // The loaded tree has no parent yet, so the RefPtr keeps it alive for the test.
    engine::RefPtr<engine::Node> pause(Utils::getSceneNodeFromFile("publish/pause.json"));
    ASSERT_TRUE(pause);
    EXPECT_GT(pause->childCount(), 0u);

    engine::RefPtr<engine::Node> missing(Utils::getSceneNodeFromFile("publish/no_such_layout.json"));
    // A missing file still gives a usable node, so the log is where the failure shows.
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->childCount(), 0u);
    EXPECT_TRUE(log.contains("no_such_layout.json"));
}

TEST_F(UtilsLayoutTest, ButtonHandlerIsWiredThroughItsHolder) {
    std::vector<engine::TouchEventType> events;
    // The return value is the holder found by the tag, not the button that received the handler.
    EXPECT_EQ(Utils::initBtnNodeHandler(root, 10014, "Button_pause",
                                        [&](engine::Widget*, engine::TouchEventType type) { events.push_back(type); }),
              panel);
    tap({500, 400});
    EXPECT_EQ(events, (std::vector<engine::TouchEventType>{engine::TouchEventType::Began,
                                                           engine::TouchEventType::Ended}));
    EXPECT_EQ(Utils::initBtnNodeHandler(root, 4242, "Button_pause", {}), nullptr);
}

}  // namespace
