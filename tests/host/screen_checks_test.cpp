// The screen audit's checks on a small fixture screen: a panel with a label, a check box with its touch
// area, a button, and a dialog; each fault put in alone is reported once, by its own check, and all four
// of the faults together four times.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/media/label.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item_sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/touch_areas.h"
#include "host/audit/picture_words.h"
#include "host/audit/screen_checks.h"
#include "tests/support/engine_fixture.h"

namespace {

using audit::Check;

// An opaque picture of one colour.
engine::Sprite* solid(const std::string& key, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 60, 255));
    return engine::Sprite::createWithTexture(engine::Texture::createWithSurface(s, key));
}

// A screen whose own listener acts on one rectangle, drawn as its check box.
class SwitchBoard : public engine::Layer, public engine::TouchAreaOwner {
public:
    static SwitchBoard* create() { return engine::createObject<SwitchBoard>(); }
    std::vector<engine::TouchArea> touchAreas() const override { return {{"sound", area, box}}; }
    engine::Rect area;
    engine::Sprite* box = nullptr;
};

struct Faults {
    bool misplacedArea = false;
    bool coveredButton = false;
    bool overflowingLabel = false;
    bool englishInChinese = false;
    bool dialogWithoutBody = false;
    bool buttonNamesAnotherJob = false;
    bool cutByTheEdge = false;
};

class ScreenChecksTest : public vktest::EngineFixture {
protected:
    std::vector<audit::Problem> check(const Faults& f) {
        engine::Scene* scene = runEmptyScene();
        SwitchBoard* screen = SwitchBoard::create();
        scene->addChild(screen);

        engine::Sprite* panel = solid("panel.png", 420, 320);
        panel->setPosition(400, f.cutByTheEdge ? 140 : 420);   // cut: its bottom 20 units below the screen
        screen->addChild(panel);
        engine::Label* title = engine::Label::create(f.englishInChinese ? "Settings" : "设置", 28);
        title->setPosition(210, 280);
        panel->addChild(title);
        engine::Label* body = engine::Label::create(f.overflowingLabel ? "声音和音乐的开关，还有语言的选择，一行写不下"
                                                                       : "声音",
                                                    f.overflowingLabel ? 30 : 24);
        body->setPosition(210, 220);
        body->setVisible(!f.dialogWithoutBody);
        panel->addChild(body);

        screen->box = solid("ShopScene2/checkbox.png", 60, 60);
        screen->box->setPosition(120, 140);
        panel->addChild(screen->box);
        const engine::Rect boxRect = screen->box->worldBoundingBox();
        screen->area = f.misplacedArea ? engine::Rect{boxRect.origin + engine::Vec2{54, 43}, boxRect.size} : boxRect;

        engine::MenuItemSprite* ok = engine::MenuItemSprite::create(solid("refill.png", 140, 60), nullptr, nullptr,
                                                                    [](engine::MenuItem*) {});
        ok->setName("refill");
        ok->setPosition(300, 60);
        engine::Menu* menu = engine::Menu::create({ok});
        menu->setPosition(0, 0);
        panel->addChild(menu, 1);
        if (f.coveredButton) {
            engine::Sprite* ribbon = solid("ribbon.png", 240, 90);
            ribbon->setPosition(300, 60);
            panel->addChild(ribbon, 2);
        }
        step();

        audit::PictureWords words;
        words.add("refill.png", {}, f.buttonNamesAnotherJob ? "免费金币" : "补充体力");
        audit::ScreenRules rules;
        rules.chinese = true;
        rules.screen = {{0, 0}, engine::Director::instance().visibleSize()};
        rules.words = &words;
        rules.dialogs = {{panel, {{"refill", "spends a gem on stamina", {"补充", "购买"}}}}};
        return audit::checkScreen(*scene, rules);
    }

    static std::vector<Check> checksOf(const std::vector<audit::Problem>& problems) {
        std::vector<Check> checks;
        for (const audit::Problem& p : problems) checks.push_back(p.check);
        return checks;
    }
};

TEST_F(ScreenChecksTest, AScreenWithoutFaultsHasNoProblem) {
    const auto problems = check({});
    for (const auto& p : problems) ADD_FAILURE() << p.node << ": " << p.text;
}

TEST_F(ScreenChecksTest, EachFaultIsReportedOnceByItsOwnCheck) {
    struct Case {
        const char* name;
        Faults faults;
        Check check;
    };
    const Case cases[] = {
        {"misplaced area", {.misplacedArea = true}, Check::Touch},
        {"covered button", {.coveredButton = true}, Check::Covered},
        {"overflowing label", {.overflowingLabel = true}, Check::Label},
        {"English in Chinese", {.englishInChinese = true}, Check::Language},
        {"dialog without body", {.dialogWithoutBody = true}, Check::Dialog},
        {"button names another job", {.buttonNamesAnotherJob = true}, Check::Dialog},
        {"cut by the edge", {.cutByTheEdge = true}, Check::Edge},
    };
    for (const Case& c : cases) {
        const auto problems = check(c.faults);
        std::string lines;
        for (const auto& p : problems) lines += p.node + ": " + p.text + "\n";
        EXPECT_EQ(checksOf(problems), std::vector<Check>{c.check}) << c.name << "\n" << lines;
    }
}

TEST_F(ScreenChecksTest, TheFourFaultsOfOneScreenAreReportedFourTimes) {
    const auto problems = check({.misplacedArea = true, .coveredButton = true, .overflowingLabel = true,
                                 .englishInChinese = true});
    EXPECT_EQ(checksOf(problems), (std::vector<Check>{Check::Touch, Check::Covered, Check::Label, Check::Language}));
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_NE(problems[0].text.find("off its picture by (+54, +43)"), std::string::npos) << problems[0].text;
    EXPECT_EQ(problems[0].node, "area \"sound\"");
}

}  // namespace
