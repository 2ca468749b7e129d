// The screen audit's checks on a small fixture screen: a dialog panel with a title and a body, a check box
// with its touch area and a button, over a background. Each fault put in alone is reported once, by its
// own check; the four faults of the issue together are reported four times.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/media/label.h"
#include "engine/media/label_atlas.h"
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
    // The key becomes the texture's name, and the word list in check() refers to pictures by the
    // same names.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 60, 255));
    return engine::Sprite::createWithTexture(engine::Texture::createWithSurface(s, key));
}

// A screen whose own listener acts on one rectangle, drawn as its check box.
class SwitchBoard : public engine::Layer, public engine::TouchAreaOwner {
public:
    static SwitchBoard* create() { return engine::createObject<SwitchBoard>(); }
    // One area named "sound", tied to the picture that shows it. Both members stay unset until
    // check() has placed the box.
    std::vector<engine::TouchArea> touchAreas() const override { return {{"sound", area, box}}; }
    engine::Rect area;
    engine::Sprite* box = nullptr;
};

// With every flag false the screen has no fault. The tests set flags by designated initialisers,
// which must follow the order of declaration, so reordering these members breaks them.
struct Faults {
    bool misplacedArea = false;
    bool coveredButton = false;
    bool overflowingLabel = false;
    bool englishInChinese = false;
    bool dialogWithoutBody = false;
    bool buttonNamesAnotherJob = false;
    bool cutByTheEdge = false;
    bool bareStrip = false;
    bool offCentre = false;
    bool dialogOverDialog = false;
    bool digitsCutWrongly = false;
};

class ScreenChecksTest : public vktest::EngineFixture {
protected:
    // Builds the whole screen anew on an empty scene, so no fault carries over from one call to
    // the next, then returns what the audit finds.
    std::vector<audit::Problem> check(const Faults& f) {
        engine::Scene* scene = runEmptyScene();
        SwitchBoard* screen = SwitchBoard::create();
        scene->addChild(screen);
        const engine::Size visible = engine::Director::instance().visibleSize();
        // Anchored at its lower left corner, a background 100 units too narrow leaves a bare strip
        // along the right edge.
        engine::Sprite* background = solid("background.png", static_cast<int>(visible.width) - (f.bareStrip ? 100 : 0),
                                           static_cast<int>(visible.height));
        background->setAnchorPoint({0, 0});
        screen->addChild(background, -1);

        engine::Sprite* panel = solid("panel.png", 420, 320);
        // Cut: its bottom 20 units below the screen.
        panel->setPosition(visible.width / 2 + (f.offCentre ? 120 : 0), f.cutByTheEdge ? 140 : visible.height / 2);
        screen->addChild(panel);
        engine::Label* title = engine::Label::create(f.englishInChinese ? "Settings" : "设置", 28);
        title->setPosition(210, 280);
        panel->addChild(title);
        // The long text has 22 full-width characters, roughly 660 units at size 30, against a
        // panel 420 wide.
        engine::Label* body = engine::Label::create(f.overflowingLabel ? "声音和音乐的开关，还有语言的选择，一行写不下"
                                                                       : "声音",
                                                    f.overflowingLabel ? 30 : 24);
        body->setPosition(210, 220);
        // Hidden and not left out: a body that is in the tree but cannot be seen has to count as
        // missing.
        body->setVisible(!f.dialogWithoutBody);
        panel->addChild(body);

        screen->box = solid("ShopScene2/checkbox.png", 60, 60);
        screen->box->setPosition(120, 140);
        panel->addChild(screen->box);
        // Read only after the panel is placed and the box added to it, because the area is kept in
        // world coordinates.
        const engine::Rect boxRect = screen->box->worldBoundingBox();
        // The shifted area keeps its size, so it still overlaps the 60 by 60 box, but only by a
        // corner of 6 by 17.
        screen->area = f.misplacedArea ? engine::Rect{boxRect.origin + engine::Vec2{54, 43}, boxRect.size} : boxRect;

        engine::MenuItemSprite* ok = engine::MenuItemSprite::create(solid("refill.png", 140, 60), nullptr, nullptr,
                                                                    [](engine::MenuItem*) {});
        // The dialog rule below finds the button by this name.
        ok->setName("refill");
        ok->setPosition(300, 60);
        engine::Menu* menu = engine::Menu::create({ok});
        // With the menu at the panel's origin, the button's (300, 60) counts from the panel's
        // lower left corner.
        menu->setPosition(0, 0);
        panel->addChild(menu, 1);
        if (f.coveredButton) {
            // Spans x 180 to 420 and y 15 to 105 in the panel, so it hides the whole button (230
            // to 370, 30 to 90) yet stays clear of the check box and inside the panel. Its order 2
            // draws it over the menu's 1.
            engine::Sprite* ribbon = solid("ribbon.png", 240, 90);
            ribbon->setPosition(300, 60);
            panel->addChild(ribbon, 2);
        }
        SDL_Surface* glyphs = SDL_CreateRGBSurfaceWithFormat(0, 110, 20, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(glyphs, nullptr, SDL_MapRGBA(glyphs->format, 255, 255, 255, 255));
        engine::Texture* digits = engine::Texture::createWithSurface(glyphs, "digits.png");
        // The strip is 110 wide, ten digits of 11. Cut at 10 it gives eleven cells for the ten
        // words listed below, and the 4 is taken from x 40 instead of 44.
        engine::LabelAtlas* count = engine::LabelAtlas::create("42", digits, f.digitsCutWrongly ? 10 : 11, 20, '0');
        count->setPosition(300, 140);
        panel->addChild(count);
        // A second dialog, over the panel's bare lower left corner when shown.
        engine::Sprite* notice = solid("notice.png", 200, 120);
        // Overlaps the panel by a 40 by 40 corner only, well short of the check box, which starts
        // at (90, 110) in the panel.
        notice->setPosition(visible.width / 2 - 270, visible.height / 2 - 180);
        notice->setVisible(f.dialogOverDialog);
        notice->addChild(engine::Label::create("说明", 20));
        notice->children().back()->setPosition(100, 50);
        scene->addChild(notice);
        step();

        audit::PictureWords words;
        words.add("digits.png", {}, "0 | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9");
        words.add("notice.png", {}, "提示");
        // The rule for this button accepts 补充 or 购买: 补充体力 contains the first, 免费金币 neither.
        words.add("refill.png", {}, f.buttonNamesAnotherJob ? "免费金币" : "补充体力");
        audit::ScreenRules rules;
        rules.chinese = true;
        rules.screen = {{0, 0}, visible};
        // Only a pointer is kept, so words must outlive the call to checkScreen.
        rules.words = &words;
        // The last value is false for the cut panel, as for the notice below: both stand off
        // centre on purpose, and the cut must be reported by the edge check alone.
        rules.dialogs = {{panel, {{"refill", "spends a gem on stamina", {"补充", "购买"}}}, !f.cutByTheEdge}};
        if (f.dialogOverDialog) rules.dialogs.push_back({notice, {}, false});
        return audit::checkScreen(*scene, rules);
    }

    // Keeps order and repeats, so comparing the result also catches a fault reported twice.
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
        {"bare strip", {.bareStrip = true}, Check::Edge},
        {"off-centre dialog", {.offCentre = true}, Check::Dialog},
        {"dialog over a dialog", {.dialogOverDialog = true}, Check::Dialog},
        {"digits cut wrongly", {.digitsCutWrongly = true}, Check::Label},
    };
    for (const Case& c : cases) {
        const auto problems = check(c.faults);
        std::string lines;
        for (const auto& p : problems) lines += p.node + ": " + p.text + "\n";
        // A list of exactly one check fails on a missed fault, a repeated one and a second check
        // that joins in.
        EXPECT_EQ(checksOf(problems), std::vector<Check>{c.check}) << c.name << "\n" << lines;
    }
}

TEST_F(ScreenChecksTest, TheFourFaultsOfOneScreenAreReportedFourTimes) {
    const auto problems = check({.misplacedArea = true, .coveredButton = true, .overflowingLabel = true,
                                 .englishInChinese = true});
    // The order of the report is part of what is expected, not just its contents.
    EXPECT_EQ(checksOf(problems), (std::vector<Check>{Check::Touch, Check::Covered, Check::Label, Check::Language}));
    ASSERT_EQ(problems.size(), 4u);
    // The offset is the one check() adds to the area, and the node is named after the touch area,
    // not its picture.
    EXPECT_NE(problems[0].text.find("off its picture by (+54, +43)"), std::string::npos) << problems[0].text;
    EXPECT_EQ(problems[0].node, "area \"sound\"");
}

}  // namespace
