// Attack equipment items against a recording battle: drags that throw, place or strike, drags brought
// back onto the panel, shooting given back after every release, the lanes of placed props, overlapping
// arrow rains, props that land after the end, and dropped items collected into the panel.
#include "engine/media/label_atlas.h"
#include "engine/media/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/notification_center.h"
#include "game/equipment/prop_catalogue.h"
#include "tests/game/equipment_fixture.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <string>

namespace vktest {
namespace {

// Listens in on the "disableShootMsg" notification, so a test can check not just what an item does
// but also how it holds back and releases the player's shooting.
class AttackEquipTest : public EquipmentFixture {
protected:
    // The base fixture is set up first. The observer is registered under this fixture's address,
    // which is the key TearDown uses to take it off. The payload is cast without a check, so a
    // sender of this message has to pass a TextObject.
    void SetUp() override {
        EquipmentFixture::SetUp();
        engine::NotificationCenter::instance().addObserver(this, "disableShootMsg", [this](engine::Ref* payload) {
            shootMessages.push_back(static_cast<engine::TextObject*>(payload)->text());
        });
    }

    // The callback holds a pointer to this fixture, while the notification center is reached
    // through a global instance. Were the observer left registered, a message sent after the test
    // would write into a destroyed vector, so it goes before the base fixture is torn down.
    void TearDown() override {
        engine::NotificationCenter::instance().removeAllObservers(this);
        EquipmentFixture::TearDown();
    }

    // A panel of one item of the kind.
    AttackEquip& onlyItem(int type, unsigned count = 5) {
        // The last field is set exactly when the count is zero. The returned reference is to the
        // item held by the panel, not to a copy, so counts read through it follow the drags.
        makePanel({{type, count, 0, count == 0}});
        return *battle.panel->getItems().front();
    }

    // Counts direct children of the battle layer that are sprites; sprites nested deeper are not
    // seen. Other things on the layer may be sprites too, so compare two readings instead of
    // expecting zero.
    int propsOnField() const {
        return static_cast<int>(std::count_if(battle.layer->children().begin(), battle.layer->children().end(),
                                              [](const engine::Node* n) { return dynamic_cast<const engine::Sprite*>(n); }));
    }

    // Texts in order of arrival: front() is the first message since SetUp, back() the latest.
    std::vector<std::string> shootMessages;
};

// The name becomes the suffix of the generated test's name, so it must be unique in the suite and
// made of letters, digits or underscores.
struct ReleaseCase {
    const char* name;
    int type;
    unsigned count;
    bool drag;              // a tap otherwise
    // Where the finger lifts, in screen coordinates; left empty for a tap, which doesn't read it.
    engine::Vec2 to;
    int countAfter;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const ReleaseCase& c, std::ostream* out) { *out << c.name; }


class ReleaseTest : public AttackEquipTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseTest, ShootingIsStoppedDuringTheTouchAndGivenBackWhenTheFingerLifts) {
    const ReleaseCase c = GetParam();
    AttackEquip& item = onlyItem(c.type, c.count);
    if (c.drag) {
        dragItem(item, c.to);
    } else {
        tap(iconCentre(item));
    }
    // front() and back() on an empty vector are undefined, so the test has to stop here when no
    // message came. Just the first and last messages are pinned down; what comes between them is
    // left open.
    ASSERT_FALSE(shootMessages.empty());
    EXPECT_EQ(shootMessages.front(), "disableShoot");
    EXPECT_EQ(shootMessages.back(), "enableShoot");
    EXPECT_EQ(item.getCount(), c.countAfter);
    EXPECT_FALSE(item.isDragging());
}

// A count that stays the same means nothing was used up: a tap, an empty item, or a lift at (800,
// 700) over the panel. A release over the field takes one, 5 to 4 or 2 to 1, and so does one
// outside the screen at (-40, 900).
INSTANTIATE_TEST_SUITE_P(
    Releases, ReleaseTest,
    ::testing::Values(ReleaseCase{"tap", EQUIP_EXPLODER, 5, false, {}, 5},
                      ReleaseCase{"tapOnAnEmptyItem", EQUIP_MOLOTOV, 0, false, {}, 0},
                      ReleaseCase{"dragOfAnEmptyItem", EQUIP_MOLOTOV, 0, true, {500, 300}, 0},
                      ReleaseCase{"backOntoThePanel", EQUIP_EXPLODER, 5, true, {800, 700}, 5},
                      ReleaseCase{"thrown", EQUIP_EXPLODER, 5, true, {600, 200}, 4},
                      ReleaseCase{"placed", EQUIP_ICE, 5, true, {600, 200}, 4},
                      ReleaseCase{"wholeScreen", EQUIP_LIGHTNING, 2, true, {600, 300}, 1},
                      ReleaseCase{"offScreen", EQUIP_STOP_SIGN, 5, true, {-40, 900}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttackEquipTest, ADragBroughtBackOntoThePanelLeavesNoPropBehind) {
    AttackEquip& item = onlyItem(EQUIP_GAS_CYLINDER);
    // Read after the panel is made, so sprites that came with it are in both readings and cancel
    // out.
    const int before = propsOnField();
    dragItem(item, {700, 650});
    // Two seconds leave time for a wrongly released prop to land and show up among the ground
    // cylinders.
    advance(2);
    EXPECT_EQ(item.getCount(), 5);
    EXPECT_EQ(propsOnField(), before);
    EXPECT_TRUE(item.groundCylinders().empty());
}

TEST_F(AttackEquipTest, ACancelledDragPutsThePropBackAndGivesShootingBack) {
    AttackEquip& item = onlyItem(EQUIP_EXPLODER);
    touchDown(iconCentre(item));
    touchMove({500, 300});
    // The count already drops while the item is being dragged, not at the release. This makes the
    // later 5 meaningful: the cancel has to hand one back.
    ASSERT_EQ(item.getCount(), 4);
    engine::Director::instance().touchDispatcher().touchesCancelled({{0, {500, 300}}});
    EXPECT_EQ(item.getCount(), 5);
    EXPECT_EQ(shootMessages.back(), "enableShoot");
    advance(2);
    EXPECT_TRUE(battle.strikes.empty());

    // Broken off by a pause: the same, and the finger's later lift releases nothing.
    touchDown(iconCentre(item));
    touchMove({500, 300});
    // Ends the drag without a touch event, so the dispatcher still has a finger down. Its lift
    // then reaches an item that is no longer dragging and must neither take one off the count nor
    // give a second one back.
    battle.panel->cancelDrags();
    EXPECT_EQ(item.getCount(), 5);
    touchUp({500, 300});
    advance(2);
    EXPECT_EQ(item.getCount(), 5);
    EXPECT_TRUE(battle.strikes.empty());
    EXPECT_EQ(shootMessages.back(), "enableShoot");
}

// One touch point with the lane it should lead to. The landing point is the middle of the frozen
// area for ice and the prop's own position for the other kinds.
struct LaneCase {
    int type;
    engine::Vec2 touch;
    engine::Vec2 landed;
    int zOrder;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const LaneCase& c, std::ostream* out) { *out << "{" << "type=" << c.type << ", touch=" << "(" << c.touch.x << ", " << c.touch.y << ")" << ", landed=" << "(" << c.landed.x << ", " << c.landed.y << ")" << ", zOrder=" << c.zOrder << "}"; }


class LaneTest : public AttackEquipTest, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(LaneTest, APlacedPropFallsOntoTheLaneOfTheTouchAndNeverLeftOfX265) {
    const LaneCase c = GetParam();
    AttackEquip& item = onlyItem(c.type);
    dragItem(item, c.touch);
    // The prop falls after the release, so its effect is not there until this time has passed.
    advance(1.5);
    engine::Vec2 at;
    // Each kind reports its landing elsewhere: ice as a frozen area with a duration, the stop sign
    // as a roadblock with hit points, the gas cylinder in the item's own list. The branches reduce
    // these to one point for the common check below.
    if (c.type == EQUIP_ICE) {
        ASSERT_EQ(battle.freezes.size(), 1u);
        at = {battle.freezes[0].first.midX(), battle.freezes[0].first.midY()};
        EXPECT_FLOAT_EQ(battle.freezes[0].second, static_cast<float>(vk::propCatalogue().row(EQUIP_ICE, 0).value));
    } else if (c.type == EQUIP_STOP_SIGN) {
        ASSERT_EQ(battle.roadblocks.size(), 1u);
        at = battle.roadblocks[0].first->position();
        EXPECT_EQ(battle.roadblocks[0].second, vk::propCatalogue().row(EQUIP_STOP_SIGN, 0).value);
        EXPECT_EQ(battle.roadblocks[0].first->localZOrder(), c.zOrder);
    } else {
        ASSERT_EQ(item.groundCylinders().size(), 1u);
        // A landed cylinder sits 9 lower once its picture has changed.
        at = item.groundCylinders()[0]->position() + engine::Vec2{0, 9};
        EXPECT_EQ(item.groundCylinders()[0]->localZOrder(), c.zOrder);
    }
    EXPECT_NEAR(at.x, c.landed.x, 0.5f);
    EXPECT_NEAR(at.y, c.landed.y, 0.5f);
}

// Lanes lie 20 apart, and each one lower draws one z-order higher, starting at 4. For ice the top
// lane is y 185, so z-order 6 gives 185 - 2 * 20 = 145 and z-order 8 gives 105. The top lane
// differs by kind: the stop sign's z-order 5 at y 180 puts it at 200, while the cylinder's is 150.
// Touches at x 100 and 200 come out at 265.
INSTANTIATE_TEST_SUITE_P(Lanes, LaneTest,
                         ::testing::Values(LaneCase{EQUIP_ICE, {600, 200}, {600, 185}, 4},
                                           LaneCase{EQUIP_ICE, {500, 150}, {500, 145}, 6},
                                           LaneCase{EQUIP_ICE, {100, 90}, {265, 105}, 8},
                                           LaneCase{EQUIP_STOP_SIGN, {265, 160}, {265, 160}, 6},
                                           LaneCase{EQUIP_STOP_SIGN, {200, 170}, {265, 180}, 5},
                                           LaneCase{EQUIP_GAS_CYLINDER, {700, 100}, {700, 70}, 8},
                                           LaneCase{EQUIP_GAS_CYLINDER, {400, 181}, {400, 150}, 4}));

TEST_F(AttackEquipTest, AFingerHighOnTheScreenPlacesThePropOnARandomLane) {
    for (int kind : {EQUIP_ICE, EQUIP_STOP_SIGN, EQUIP_GAS_CYLINDER}) {
        SCOPED_TRACE(kind);
        for (int draw = 0; draw < 5; ++draw) {
            // The heights tried are 331, 381, 431, 481 and 531. The lane is random, so the test
            // checks that y and z-order belong together instead of naming a lane: with k = 2 the
            // prop must lie 40 below the lane of a touch at 200.
            const AttackEquip::Lane lane = AttackEquip::landingLane(kind, 331 + 50.0f * static_cast<float>(draw));
            const int k = lane.zOrder - 4;
            ASSERT_GE(k, 0);
            ASSERT_LT(k, 5);
            EXPECT_EQ(lane.y, AttackEquip::landingLane(kind, 200).y - 20 * k);
        }
    }
}

TEST_F(AttackEquipTest, TwoArrowRainsStartedApartEachTickTenTimes) {
    AttackEquip& item = onlyItem(EQUIP_ARROW_RAIN, 2);
    dragItem(item, {600, 300});
    // Short enough that the first rain is still falling when the second starts. A total of 20
    // strikes then shows that the second neither replaces the first nor cuts it short.
    advance(0.4);
    dragItem(item, {600, 300});
    advance(5);
    ASSERT_EQ(battle.strikes.size(), 20u);
    for (const RecordingBattle::Strike& strike : battle.strikes) {
        // The catalogue's value is for a whole rain; each of its ten ticks deals a tenth.
        EXPECT_EQ(strike.damage, vk::propCatalogue().row(EQUIP_ARROW_RAIN, 0).value / 10);
        EXPECT_FLOAT_EQ(strike.inner.size.width, 1024);
    }
    EXPECT_TRUE(battle.panel->arrowRainsInProgress().empty());
}

TEST_F(AttackEquipTest, NothingStrikesOnceTheRunHasEnded) {
    makePanel({{EQUIP_ARROW_RAIN, 2, 0, false}, {EQUIP_EXPLODER, 2, 0, false}});
    dragItem(*battle.panel->getItems()[0], {600, 300});
    advance(0.5);
    // Taken before the exploder is thrown. The assertion after it makes sure the rain had really
    // begun, as otherwise its stopping would prove nothing.
    const std::size_t ticked = battle.strikes.size();
    ASSERT_GT(ticked, 0u);
    dragItem(*battle.panel->getItems()[1], {900, 300});
    // Set while the rain is under way and the exploder is in flight, so both have to notice the
    // end by themselves. The bound below leaves room for one more strike after the reading.
    battle.ended = true;
    advance(5);
    // The rain stops and the exploder still in the air lands on nothing.
    EXPECT_LE(battle.strikes.size(), ticked + 1);
    EXPECT_TRUE(battle.panel->arrowRainsInProgress().empty());
}

TEST_F(AttackEquipTest, AThrownExploderBurstsWithBothAreasWhereItLands) {
    AttackEquip& item = onlyItem(EQUIP_EXPLODER);
    dragItem(item, {700, 150});
    // The throw is recorded at the release, the strike not before the landing, hence the wait
    // between the two checks.
    EXPECT_EQ(battle.throws, 1);
    advance(2);
    ASSERT_EQ(battle.strikes.size(), 1u);
    const RecordingBattle::Strike& boom = battle.strikes[0];
    const vk::EquipRow& row = vk::propCatalogue().row(EQUIP_EXPLODER, 0);
    EXPECT_EQ(boom.damage, row.value);
    // The catalogue row keeps the inner area's width at index 0 and the outer one's at index 2.
    // Both areas must share their middle height to within 1.
    EXPECT_FLOAT_EQ(boom.inner.size.width, static_cast<float>(row.sizes[0]));
    EXPECT_FLOAT_EQ(boom.outer.size.width, static_cast<float>(row.sizes[2]));
    EXPECT_NEAR(boom.inner.midY(), boom.outer.midY(), 1);
}

struct CollectCase {
    int type;
    int onPanel;
    int dropped;
};
// Printed by name in test lists and failures, not as raw bytes.
[[maybe_unused]] static void PrintTo(const CollectCase& c, std::ostream* out) { *out << "{" << "type=" << c.type << ", onPanel=" << c.onPanel << ", dropped=" << c.dropped << "}"; }


class CollectTest : public AttackEquipTest, public ::testing::WithParamInterface<CollectCase> {};

// The item is put on the layer directly and made to jump, as a drop would. It must join the
// panel's existing item instead of taking a second slot, and must not be marked as new.
TEST_P(CollectTest, ADroppedItemOfAKindOnThePanelAddsUpToTheKindsMost) {
    const CollectCase c = GetParam();
    makePanel({{c.type, static_cast<unsigned>(c.onPanel), 0, false}});
    AttackEquip* dropped = AttackEquip::create({c.type, static_cast<unsigned>(c.dropped), 0, false}, &battle, false);
    dropped->setPosition(500, 120);
    battle.layer->addChild(dropped, 6);
    dropped->jump();
    // Lets the bounce finish, so that the icon's centre is at rest when it is tapped.
    advance(1);
    tap(iconCentre(*dropped));
    tap(iconCentre(*dropped));   // a second tap during the flight collects nothing more
    advance(1);
    ASSERT_EQ(battle.panel->getItems().size(), 1u);
    const int most = vk::PROP_KINDS[static_cast<std::size_t>(c.type)].mostCount;
    // With 19 on the panel and 3 dropped, the expected count is the smaller of 22 and the kind's
    // most; anything above that is lost.
    EXPECT_EQ(battle.panel->getItems()[0]->getCount(), std::min(c.onPanel + c.dropped, most));
    EXPECT_FALSE(battle.panel->getItems()[0]->isNewItem());
}

// The last case has none left on the panel: the kind still holds its slot, so the drop refills it.
INSTANTIATE_TEST_SUITE_P(Caps, CollectTest,
                         ::testing::Values(CollectCase{0, 19, 3}, CollectCase{1, 18, 2}, CollectCase{2, 20, 1},
                                           CollectCase{3, 5, 3}, CollectCase{4, 9, 2}, CollectCase{5, 19, 3},
                                           CollectCase{6, 1, 1}, CollectCase{6, 0, 1}));

TEST_F(AttackEquipTest, ADroppedItemOfANewKindTakesTheNextSlotEvenWhileItFades) {
    makePanel({{EQUIP_EXPLODER, 3, 0, false}});
    AttackEquip* dropped = AttackEquip::create({EQUIP_ICE, 2, 0, false}, &battle, false);
    dropped->setPosition(500, 120);
    battle.layer->addChild(dropped, 6);
    dropped->jump();
    advance(1 + 10.5);   // bounced, waited and half faded
    // Proves the fade had begun. Without it, the full opacity checked at the end could simply mean
    // that the icon never faded.
    ASSERT_LT(dropped->getIcon()->opacity(), 255);
    tap(iconCentre(*dropped));
    advance(1);
    ASSERT_EQ(battle.panel->getItems().size(), 2u);
    const AttackEquip& added = *battle.panel->getItems()[1];
    EXPECT_EQ(added.getType(), EQUIP_ICE);
    EXPECT_EQ(added.getCount(), 2);
    EXPECT_TRUE(added.isNewItem());
    EXPECT_TRUE(added.isInteractive());
    // Slots count from zero, so this is the second one, beside the exploder.
    EXPECT_EQ(added.position(), AttackEquipPanel::slotPosition(1));
    EXPECT_EQ(added.getIcon()->opacity(), 255);
}

TEST_F(AttackEquipTest, AnUncollectedDropTimesOutAboutElevenSecondsAfterItLands) {
    makePanel({});
    AttackEquip* dropped = AttackEquip::create({EQUIP_MOLOTOV, 1, 0, false}, &battle, false);
    dropped->setPosition(500, 120);
    battle.layer->addChild(dropped, 6);
    dropped->jump();
    advance(11);
    EXPECT_NE(dropped->parent(), nullptr);
    advance(1.5);
    // The pointer is compared with the layer's children and never followed, since the item may
    // already be destroyed once it has left the layer.
    EXPECT_EQ(std::count(battle.layer->children().begin(), battle.layer->children().end(), dropped), 0);
}

}  // namespace
}  // namespace vktest
