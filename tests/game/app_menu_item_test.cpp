/*
 * Checks how a picture menu item answers touches and a change of picture. The fixture declares a
 * picture, runs an empty scene and counts activations through the item's callback. The tests then
 * send touches or call the item directly, and read back scale, position, size and children.
 */
#include "engine/media/asset_manifest.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "game/common/vk_menu_item_image.h"
#include "tests/game/app_fixture.h"

namespace {

using engine::Vec2;

class VkMenuItemTest : public vktest::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The sizes and offsets expected below follow from this 101 x 57 declaration.
        engine::AssetManifest::instance().loadText(R"({"pictures": {"test/close.png": {"size": [101, 57]}}})",
                                                   "menu item test");
        scene = runEmptyScene();
    }
    void TearDown() override {
        // The manifest is a singleton, so its entry would otherwise remain for later tests.
        engine::AssetManifest::instance().clear();
        AppFixture::TearDown();
    }

    // An item centred at (300, 300) in a menu of its own.
    VkMenuItemImage* addItem(const std::string& path) {
        VkMenuItemImage* item = VkMenuItemImage::create(path, [this](engine::MenuItem*) { ++activations; });
        item->setPosition(300, 300);
        engine::Menu* menu = engine::Menu::create({item});
        menu->setPosition(0, 0);
        scene->addChild(menu);
        step();
        return item;
    }

    engine::Scene* scene = nullptr;
    int activations = 0;
};

TEST_F(VkMenuItemTest, PressedPictureShrinksAndStaysCentred) {
    VkMenuItemImage* item = addItem("test/close.png");
    engine::Node* picture = item->getNormalImage();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(item->contentSize(), (engine::Size{101, 57}));
    EXPECT_EQ(picture->anchorPoint(), (Vec2{0, 0}));
    EXPECT_EQ(item->getChildByTag(VkMenuItemSprite::kNormalImageTag), picture);

    touchDown({300, 300});
    EXPECT_FLOAT_EQ(picture->scale(), 0.8f);
    // With the anchor at the bottom left, shrinking to 0.8 frees 20.2 by 11.4 units. Half of that
    // is 10.1 by 5.7, and the offset is cut to whole units: (10, 5).
    EXPECT_EQ(picture->position(), (Vec2{10, 5}));
    touchUp({300, 300});
    EXPECT_FLOAT_EQ(picture->scale(), 1);
    EXPECT_EQ(picture->position(), (Vec2{0, 0}));
    EXPECT_EQ(activations, 1);
}

TEST_F(VkMenuItemTest, DraggingOffAndBackRestoresAndShrinksAgain) {
    VkMenuItemImage* item = addItem("test/close.png");
    engine::Node* picture = item->getNormalImage();
    engine::Node* badge = engine::Node::create();
    // A second child shows that the feedback scales more than the normal picture.
    item->addChild(badge, 2);

    touchDown({300, 300});
    EXPECT_FLOAT_EQ(badge->scale(), 0.8f);
    touchMove({600, 600});
    EXPECT_FLOAT_EQ(picture->scale(), 1);
    EXPECT_FLOAT_EQ(badge->scale(), 1);
    // Ten units right of the centre is still inside the item, whose half width is 50.5, so the
    // held touch selects it again.
    touchMove({310, 300});
    EXPECT_FLOAT_EQ(picture->scale(), 0.8f);
    EXPECT_FLOAT_EQ(badge->scale(), 0.8f);
    touchMove({600, 600});
    touchUp({600, 600});
    EXPECT_EQ(activations, 0);
    EXPECT_FLOAT_EQ(picture->scale(), 1);
}

TEST_F(VkMenuItemTest, EmptyPathGivesNoPictureAndNoFeedback) {
    VkMenuItemImage* item = addItem("");
    EXPECT_EQ(item->getNormalImage(), nullptr);
    EXPECT_EQ(item->contentSize(), (engine::Size{0, 0}));
    // Without a picture the selected state still changes, and no child is created for it.
    item->selected();
    EXPECT_TRUE(item->isSelected());
    item->unselected();
    EXPECT_EQ(item->childCount(), 0u);
}

TEST_F(VkMenuItemTest, ReplacingThePictureDropsTheOldOneAndTakesTheNewSize) {
    VkMenuItemImage* item = addItem("test/close.png");
    engine::Node* first = item->getNormalImage();
    engine::Node* second = engine::Node::create();
    second->setContentSize({40, 30});
    item->setNormalImage(second);
    // Setting the same picture again must neither detach it nor add it twice.
    item->setNormalImage(second);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(item->childCount(), 1u);
    EXPECT_EQ(item->contentSize(), (engine::Size{40, 30}));
    EXPECT_TRUE(item->isCascadeOpacityEnabled());
    EXPECT_TRUE(item->isCascadeColorEnabled());
}

}  // namespace
