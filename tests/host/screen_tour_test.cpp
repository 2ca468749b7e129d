// The screen tour brings up what each case's name says, or the audit checks another screen than it reports.
#include <gtest/gtest.h>

#include <string>

#include "engine/media/ui_lookup.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/economy/consume_scene.h"
#include "game/scenes/shop_layout.h"
#include "game/scenes/shop_scene.h"
#include "host/audit/screen_tour.h"
#include "tests/support/engine_fixture.h"

namespace {

// The fixture is also the player handed to each case's visit, so the tour acts on this test's own
// simulated engine.
class ScreenTourTest : public vktest::EngineFixture, public audit::Player {
protected:
    // Lowers _Shadow before the base teardown, so a value left by a visited screen does not reach
    // the next test.
    void TearDown() override {
        _Shadow = false;
        EngineFixture::TearDown();
    }

    void play(double seconds) override { advance(seconds); }
    // A null node is skipped without a failure. Otherwise the tap lands on the centre: a 100 by 40
    // node is hit at (50, 20) in its own space.
    void tap(const engine::Node* node) override {
        if (node) tapAt(node->convertToWorldSpace({node->contentSize().width / 2, node->contentSize().height / 2}));
    }
    void tapAt(engine::Vec2 world) override {
        // The qualified name is needed because tap(const Node*) above hides the fixture's
        // tap(Vec2).
        EngineFixture::tap(world);
        step();
    }
};

TEST_F(ScreenTourTest, EachShopCaseShowsThePageItNames) {
    const std::pair<const char*, int> pages[] = {{"shop guns ", vk::shop_layout::PAGE_GUNS},
                                                 {"shop props ", vk::shop_layout::PAGE_PROPS},
                                                 {"shop defences ", vk::shop_layout::PAGE_DEFENCES}};
    int visited = 0;
    for (const audit::ScreenCase& screenCase : audit::screenTour()) {
        for (const auto& [prefix, page] : pages) {
            if (screenCase.name.rfind(prefix, 0) != 0) continue;
            screenCase.visit(*this);
            engine::Scene* scene = engine::Director::instance().runningScene();
            ShopScene* shop = scene ? engine::findFirstOfType<ShopScene>(scene) : nullptr;
            // An assert rather than an expect, since the lines below dereference shop.
            ASSERT_NE(shop, nullptr) << screenCase.name;
            EXPECT_EQ(shop->currentPage(), page) << screenCase.name;
            EXPECT_TRUE(shop->pagesSettled()) << screenCase.name;
            ++visited;
        }
    }
    // Three pages times three profiles. Without this count, renamed cases would match no prefix
    // and the test would pass having checked nothing.
    EXPECT_EQ(visited, 9);   // each page with a new profile, some bought and all bought
}

}  // namespace
