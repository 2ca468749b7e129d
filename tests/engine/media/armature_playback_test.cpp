/*
 * Plays small armatures, described by JSON the tests write themselves, through a running scene and
 * checks which events come on which step, where the bones end up and what bad descriptions leave
 * behind. The fixture writes the walker's description before a test creates one, and addWalker
 * hooks its event callback to the fixture's event list. The run method counts a step and then
 * takes it, so an event carries the number of the step that sent it. The expected numbers rest on
 * 60 steps making one second. The bounds test alone skips the fixture and calls the parser
 * directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/media/armature.h"
#include "engine/media/armature_data.h"
#include "engine/media/armature_data_cache.h"
#include "engine/scene/scene.h"
#include "tests/support/engine_fixture.h"

using engine::Armature;
using engine::MovementEventType;
using engine::Rect;

namespace {

// body stands on the origin; arm hangs from it on the right. Movements cover each timing rule.
constexpr const char* kWalker = R"({
  "bones": [
    {"name": "body", "box": [-20, 0, 40, 60]},
    {"name": "arm", "parent": "body", "box": [20, 30, 30, 10], "pivot": [20, 35]}
  ],
  "movements": [
    {"name": "once", "frames": 60, "loop": false},
    {"name": "cycle", "frames": 30, "loop": true},
    {"name": "slow", "frames": 30, "duration": 1.0},
    {"name": "instant", "frames": 0},
    {"name": "reach", "frames": 60, "tracks": {
      "body": [{"frame": 0}, {"frame": 60, "offset": [30, 0], "opacity": 55}],
      "arm": [{"frame": 0}, {"frame": 60, "rotation": 90}]
    }}
  ]
})";

// One recorded callback. The step is counted from the last reset of the fixture's counter, so
// whole runs can be compared as lists, order included.
struct Event {
    int step;
    MovementEventType type;
    std::string movement;
    bool operator==(const Event&) const = default;
};

// Lets a failed comparison print events in words instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Event& e) {
    // Indexed by the enum's value, so these words must stay in the order of the MovementEventType
    // enumerators, with one entry for each that can be recorded.
    static const char* names[] = {"start", "complete", "loop complete"};
    return out << "{" << e.step << ", " << names[static_cast<int>(e.type)] << ", " << e.movement << "}";
}

// Holds the running scene, the event log and the step counter that the walker's callback writes
// to. The callback captures the fixture itself, so a walker must not send events once the fixture
// is gone.
class ArmaturePlaybackTest : public vktest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The cache is a single shared instance. Emptying it before the description is written
        // keeps data parsed by an earlier test from being used in place of this test's file.
        engine::ArmatureDataCache::instance().removeAll();
        describe("TestWalker", kWalker);
        scene = runEmptyScene();
        // Taken directly and not through run, so the counter is still 0 when a test begins.
        step();
    }
    void TearDown() override {
        engine::ArmatureDataCache::instance().removeAll();
        EngineFixture::TearDown();
    }

    // Writes a description where Armature::create looks for it, armatures/<name>.json under the
    // data directory. Call it before the first create of that name.
    void describe(const std::string& name, const std::string& json) {
        const auto path = std::filesystem::path(dataDir) / "armatures" / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be read straight after.
        std::ofstream(path, std::ios::binary) << json;
    }

    // A walker on the running scene that records its events with the step they came on.
    Armature* addWalker() {
        // Gives null when the description cannot be used; tests that go on to use the walker
        // depend on TestWalker parsing.
        Armature* armature = Armature::create("TestWalker");
        if (!armature) return nullptr;
        // Reads the counter at the moment of the call, not when the callback is set, so one walker
        // can be followed over several run calls.
        armature->setMovementEventCallback([this](Armature*, MovementEventType type, const std::string& movement) {
            events.push_back({steps, type, movement});
        });
        scene->addChild(armature);
        return armature;
    }

    // Advances the engine by a number of frames. Calls add up: run(30) followed by run(30) ends on
    // step 60, not on 30 again.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the step is taken, so events sent during the first step are recorded
            // as 1. The other order would move every expected number down by one.
            ++steps;
            step();
        }
    }

    engine::Scene* scene = nullptr;
    std::vector<Event> events;
    int steps = 0;
};

// Compares with a small tolerance because rotated and scaled boxes come out of float arithmetic; a
// quarter turn does not give exact zeros.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.minX(), expected.minX(), 1e-3) << "x";
    EXPECT_NEAR(actual.minY(), expected.minY(), 1e-3) << "y";
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3) << "width";
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3) << "height";
}

// Start is sent by the first step after play, not by play itself. A length in steps is the
// duration in seconds times 60, divided by the speed: "once" has 60 frames, so it ends on step 60
// at speed 1, on 30 at speed 2 and on 120 at speed 0.5.
TEST_F(ArmaturePlaybackTest, MovementEventsLandOnExactSteps) {
    using T = MovementEventType;
    // A loop value of -1 keeps the movement's own setting, 0 forces a single pass and 1 forces
    // repeating. That is why "cycle" with 0 sends Complete on step 30, while "once" with 1 sends
    // LoopComplete on 60 and 120. The 30 frames of "slow" are spread over its 1.0 s duration and
    // take 60 steps. With no frames, "instant" starts and completes in the same step, and at speed
    // 0 nothing follows the start.
    const struct {
        const char* movement;
        int loop;
        float speed;
        int frames;
        std::vector<Event> expected;
    } cases[] = {
        {"once", -1, 1, 100, {{1, T::Start, "once"}, {60, T::Complete, "once"}}},
        {"once", -1, 2, 100, {{1, T::Start, "once"}, {30, T::Complete, "once"}}},
        {"once", -1, 0.5f, 130, {{1, T::Start, "once"}, {120, T::Complete, "once"}}},
        {"slow", -1, 1, 100, {{1, T::Start, "slow"}, {60, T::Complete, "slow"}}},
        {"instant", -1, 1, 10, {{1, T::Start, "instant"}, {1, T::Complete, "instant"}}},
        {"cycle", -1, 1, 100,
         {{1, T::Start, "cycle"}, {30, T::LoopComplete, "cycle"}, {60, T::LoopComplete, "cycle"}, {90, T::LoopComplete, "cycle"}}},
        {"cycle", 0, 1, 100, {{1, T::Start, "cycle"}, {30, T::Complete, "cycle"}}},
        {"once", 1, 1, 130, {{1, T::Start, "once"}, {60, T::LoopComplete, "once"}, {120, T::LoopComplete, "once"}}},
        {"once", -1, 0, 200, {{1, T::Start, "once"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.movement) + " loop " + std::to_string(c.loop) + " speed " + std::to_string(c.speed));
        // The cases share one fixture, so the log and the counter start afresh for each walker.
        events.clear();
        steps = 0;
        Armature* armature = addWalker();
        ASSERT_NE(armature, nullptr);
        armature->setSpeedScale(c.speed);
        ASSERT_TRUE(armature->play(c.movement, c.loop));
        run(c.frames);
        EXPECT_EQ(events, c.expected);
        // A looping walker left on the scene would go on adding its events to the next case's
        // list.
        armature->removeFromParent();
    }
}

// Completion ends playing but keeps the movement's name, its last frame and its pose. The body
// rests at x -20 and the last key moves it by 30, so its box is still at x 10 after 30 further
// steps.
TEST_F(ArmaturePlaybackTest, CompletedMovementStopsOnItsLastPose) {
    Armature* armature = addWalker();
    armature->play("reach");
    EXPECT_TRUE(armature->isPlaying());
    EXPECT_EQ(armature->currentMovementName(), "reach");
    run(60);
    EXPECT_FALSE(armature->isPlaying());
    EXPECT_EQ(armature->currentMovementName(), "reach");
    EXPECT_FLOAT_EQ(armature->currentFrame(), 60);
    run(30);
    // Just the start and the completion; the steps after the end add nothing.
    EXPECT_EQ(events.size(), 2u);
    expectRect(armature->boneBox("body"), {10, 0, 40, 60});
}

// Checks one movement at its middle and its end, so both the blending between two keys and the
// exact last key are covered.
TEST_F(ArmaturePlaybackTest, KeyFramesInterpolateAndChildrenFollowTheirParent) {
    Armature* armature = addWalker();
    armature->play("reach");
    run(30);
    // Half way: the body has moved 15, the arm has turned 45° about its shoulder and moved with the body.
    expectRect(armature->boneBox("body"), {-5, 0, 40, 60});
    // A key that gives no opacity counts as 255, so half way to 55 is (255 + 55) / 2 = 155.
    EXPECT_NEAR(armature->bone("body")->opacity(), 155, 1e-3);
    EXPECT_NEAR(armature->bone("arm")->opacity(), 155, 1e-3) << "a child takes its parent's opacity";
    run(30);
    // At the end the arm points straight down from (50, 35): 10 wide, 30 long.
    expectRect(armature->boneBox("arm"), {45, 5, 10, 30});
}

// Follows one bone box through the armature's own position, scale and rotation and then through a
// parent node. The boxes in the parent's space leave out the holder's (100, 50); the world box
// adds it.
TEST_F(ArmaturePlaybackTest, BoneBoxesFollowTheNodeTransform) {
    engine::Node* holder = engine::Node::create();
    holder->setPosition(100, 50);
    scene->addChild(holder);
    Armature* armature = Armature::create("TestWalker");
    ASSERT_NE(armature, nullptr);
    holder->addChild(armature);
    // Content box is the union of the rest boxes; the anchor sits on the armature's origin.
    EXPECT_EQ(armature->contentSize(), (engine::Size{70, 60}));
    armature->setPosition(300, 200);
    // The origin is 20 in from the left edge of the content, so a position of x 300 puts that edge
    // at 280.
    expectRect(armature->boundingBox(), {280, 200, 70, 60});
    expectRect(armature->boneBoxInParent("body"), {280, 200, 40, 60});

    armature->setScale(2);
    // Scaling is about the origin: the left edge goes from 20 to 40 left of x 300, while the
    // bottom stays at 200.
    expectRect(armature->boneBoxInParent("body"), {260, 200, 80, 120});
    expectRect(armature->boneWorldBox("body"), {360, 250, 80, 120});

    armature->setRotation(90);   // clockwise: up becomes right
    // The body's height of 120 now runs right from x 300, and its width of 80 is centred on y 200,
    // so it starts at 160.
    expectRect(armature->boneBoxInParent("body"), {300, 160, 120, 80});
    // An unknown bone gives an empty box, not a failure.
    expectRect(armature->boneBoxInParent("missing"), {});
}

// Time spent paused must not count towards the movement, whichever of the two pauses holds it. It
// plays 30 steps, is held for 100 twice and then needs its other 30, so it completes on step 30 +
// 100 + 100 + 30 = 260.
TEST_F(ArmaturePlaybackTest, PausingHoldsTheMovementWhereItIs) {
    Armature* armature = addWalker();
    armature->play("once");
    run(30);
    armature->pauseAnimation();
    EXPECT_FALSE(armature->isPlaying());
    run(100);
    armature->resumeAnimation();
    // No step is taken between the resume above and this pause, so the movement does not advance
    // in between.
    armature->pause();   // the node's own pause stops the animation with its timers
    run(100);
    armature->resume();
    run(29);
    // 59 of the 60 frames have been played here, so the start is still the sole event.
    EXPECT_EQ(events.size(), 1u);
    run(1);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events.back(), (Event{260, MovementEventType::Complete, "once"}));

    armature->play("cycle");
    run(10);
    armature->stopAnimation();
    run(60);
    // The third event is the start of "cycle"; stopping after 10 of its 30 steps must not report a
    // completion.
    EXPECT_EQ(events.size(), 3u) << "a stopped movement sends nothing more";
    EXPECT_FALSE(armature->isPlaying());
}

// The callback runs while the armature is in the middle of its update, so that update has to
// survive a new movement being started and the armature being taken off the scene.
TEST_F(ArmaturePlaybackTest, CallbacksMayStartAnotherMovementOrRemoveTheArmature) {
    using T = MovementEventType;
    Armature* armature = addWalker();
    // Takes the place of the callback set by addWalker, so it has to record the events itself.
    armature->setMovementEventCallback([this](Armature* a, MovementEventType type, const std::string& movement) {
        events.push_back({steps, type, movement});
        if (type == T::Complete && movement == "once") a->play("cycle");
        if (type == T::LoopComplete) a->removeFromParent();
    });
    armature->play("once");
    // Runs well past the removal on step 90 to show that no event follows. The walker's pointer is
    // not used again, since the scene may have held the last reference.
    run(120);
    // The movement started from the completion on step 60 sends its own start one step later, and
    // its 30 frames then end on step 90.
    EXPECT_EQ(events, (std::vector<Event>{{1, T::Start, "once"}, {60, T::Complete, "once"},
                                          {61, T::Start, "cycle"}, {90, T::LoopComplete, "cycle"}}));
    EXPECT_EQ(scene->childCount(), 0u);
}

// Playing the movement that is already running starts it over. The restart after step 50 needs a
// full 60 steps, so completion comes on step 110 and not on 60.
TEST_F(ArmaturePlaybackTest, ReplayRestartsFromTheFirstFrame) {
    Armature* armature = addWalker();
    armature->play("once");
    run(50);
    armature->play("once");
    run(59);
    EXPECT_EQ(events.size(), 2u) << "two starts, no completion yet";
    run(1);
    EXPECT_EQ(events.back(), (Event{110, MovementEventType::Complete, "once"}));
}

// A refused play returns false and leaves the running movement untouched, so callers need not
// start it again.
TEST_F(ArmaturePlaybackTest, UnknownMovementIsLoggedAndTheCurrentOneGoesOn) {
    Armature* armature = addWalker();
    armature->play("cycle");
    EXPECT_FALSE(armature->play("fly"));
    EXPECT_TRUE(log.contains("Armature \"TestWalker\": no movement \"fly\""));
    EXPECT_EQ(armature->currentMovementName(), "cycle");
    EXPECT_TRUE(armature->isPlaying());
}

// Bones added from code follow their parent like described ones, and take their box from the
// display node they carry.
TEST_F(ArmaturePlaybackTest, GameBonesAndDisplayNodesMoveWithTheirParent) {
    Armature* armature = addWalker();
    engine::ArmatureBone* bar = armature->addBone("bar", "body", 100);
    ASSERT_NE(bar, nullptr);
    engine::Node* skin = engine::Node::create();
    skin->setContentSize({40, 6});
    skin->setAnchorPoint({0, 0.5f});
    skin->setPosition(-20, 70);
    bar->setDisplay(skin);
    // The anchor is at the middle of the skin's left edge, so the box starts 3 below y 70, at 67.
    // The body's move of 30 later shifts x from -20 to 10.
    expectRect(armature->boneBox("bar"), {-20, 67, 40, 6});
    armature->play("reach");
    run(60);
    expectRect(armature->boneBox("bar"), {10, 67, 40, 6});

    // Neither a name already taken nor an unknown parent adds a bone; both give null.
    EXPECT_EQ(armature->addBone("bar", "", 0), nullptr);
    EXPECT_EQ(armature->addBone("other", "tail", 0), nullptr);
    EXPECT_TRUE(log.contains("no parent bone \"tail\""));
}

// Three ways to end without an armature: no file, text that is not JSON, and JSON in which no bone
// can be used.
TEST_F(ArmaturePlaybackTest, MissingOrBrokenDescriptionGivesNull) {
    EXPECT_EQ(Armature::create("NoSuchMonster"), nullptr);
    EXPECT_EQ(Armature::create("NoSuchMonster"), nullptr);
    EXPECT_EQ(log.count("Armature \"NoSuchMonster\": no description armatures/NoSuchMonster.json"), 1)
        << "a wave of one kind logs its missing armature once";

    describe("Broken", R"({"bones": [{"name": "body", "box": [0, 0, 10)");
    EXPECT_EQ(Armature::create("Broken"), nullptr);
    EXPECT_TRUE(log.contains("Armature armatures/Broken.json: malformed JSON"));

    // The sole bone lacks a box and is dropped, which leaves nothing to show. Both the cause and
    // the result are logged.
    describe("Boneless", R"({"bones": [{"name": "body"}], "movements": []})");
    EXPECT_EQ(Armature::create("Boneless"), nullptr);
    EXPECT_TRUE(log.contains("bone \"body\": \"box\" must be [x, y, width, height]"));
    EXPECT_TRUE(log.contains("no usable bone"));
}

// A key frame scale of 100 on a turned bone made one software frame take seconds and hundreds of MB; a
// duration of 1e-9 s overflowed the attack rate made from it.
TEST(ArmatureBounds, SizesScalesAndDurationsBeyondADesignAreHeldWithANote) {
    const engine::ArmatureParseResult parsed = engine::parseArmatureData("Huge", R"({
      "bones": [
        {"name": "root", "box": [0, 0, 10, 10]},
        {"name": "wide", "box": [0, 0, 20000, 10]},
        {"name": "arm", "parent": "root", "box": [0, 0, 10, 10], "pivot": [1e5, 0]},
        {"name": "hand", "parent": "arm", "box": [0, 0, 10, 10]}
      ],
      "movements": [
        {"name": "grow", "frames": 10, "duration": 1e-9, "tracks": {
          "root": [{"frame": 0, "scale": 100, "rotation": 30, "offset": [1e6, 0]}],
          "arm": [{"frame": 0, "scale": [3, 1]}],
          "hand": [{"frame": 0, "scale": 1.5}]
        }}
      ]
    })",
                                                                     "armatures/Huge.json");
    ASSERT_NE(parsed.data, nullptr);
    const auto noted = [&](const std::string& fragment) {
        return std::any_of(parsed.notes.begin(), parsed.notes.end(),
                           [&](const std::string& n) { return n.find(fragment) != std::string::npos; });
    };
    const engine::ArmatureData& data = *parsed.data;
    // A box wider than the limit drops its bone, so the bones that remain move up: root is 0, arm
    // is 1 and hand is 2. The bone and track indexes below rely on that.
    EXPECT_EQ(data.boneIndex("wide"), -1);
    EXPECT_TRUE(noted("bone \"wide\": \"box\" must be"));
    EXPECT_TRUE(noted("bone \"arm\": \"pivot\" must be"));
    EXPECT_EQ(data.bones[1].pivot, (engine::Vec2{5, 5})) << "the box's middle";
    const engine::MovementData& grow = *data.movement("grow");
    // The refused duration falls back to the frame count at 60 frames a second.
    EXPECT_FLOAT_EQ(grow.duration, 10 / 60.0f);
    EXPECT_TRUE(noted("movement \"grow\": \"duration\" must be"));
    const engine::BoneKeyFrame& root = grow.tracks.at(0).front();
    // Values out of range are treated differently: the scale of 100 is held at 4, while the offset
    // is dropped and becomes zero.
    EXPECT_FLOAT_EQ(root.scaleX, 4);
    EXPECT_EQ(root.offset, (engine::Vec2{0, 0}));
    // Below a root held at 4, the arm may not grow at all, and neither may the hand below it.
    EXPECT_FLOAT_EQ(grow.tracks.at(1).front().scaleX, 1);
    // Scales multiply down the chain. With the root at 4 and the arm back at 1, 1.5 would make 6,
    // so the hand returns to 1 as well.
    EXPECT_FLOAT_EQ(grow.tracks.at(2).front().scaleX, 1);
    EXPECT_TRUE(noted("bone \"hand\": its scale with its parents' exceeds 4"));
}

// A bad entry costs as little as possible: a wrong field falls back to its default, while an entry
// that cannot be used is left out alone.
TEST_F(ArmaturePlaybackTest, BadPartsAreSkippedWithANoteAndTheRestPlays) {
    describe("Patchy", R"({
      "bones": [
        {"name": "body", "box": [0, 0, 10, 10]},
        {"name": "body", "box": [0, 0, 99, 99]},
        {"name": "hand", "parent": "arm", "box": [0, 0, 4, 4], "z": "front"},
        {"name": "far", "box": [0, 0, 1e30, 10]}
      ],
      "movements": [
        {"name": "walk", "frames": 12, "loop": "yes", "tracks": {
          "body": [{"frame": 20, "rotation": 5}, {"frame": 6, "offset": [1, 2], "scale": "big"}],
          "tail": [{"frame": 0}]
        }},
        {"name": "jump", "frames": -1},
        {"name": "forever", "frames": 1e30},
        {"frames": 3}
      ]
    })");
    Armature* armature = Armature::create("Patchy");
    ASSERT_NE(armature, nullptr);
    const struct {
        const char* fragment;
    } notes[] = {
        {"bone \"body\" is listed twice"},
        {"bone \"hand\": parent \"arm\" is not listed before it"},
        {"bone \"hand\": \"z\" must be a number"},
        {"bone \"far\": \"box\" must be [x, y, width, height] with sizes from 0 to 2048 and no number beyond 4096"},
        {"movement \"walk\": \"loop\" must be true or false"},
        {"movement \"walk\", track \"body\", key 0 needs a \"frame\" from 0 to 12"},
        {"movement \"walk\", track \"body\", key 1: \"scale\" must be a number or [x, y]"},
        {"movement \"walk\", track \"tail\": no such bone"},
        {"movement \"jump\": \"frames\" must be a whole number"},
        {"movement \"forever\": \"frames\" must be a whole number from 0 to 1000000"},
        {"movement 3 has no \"name\""},
    };
    for (const auto& n : notes) EXPECT_TRUE(log.contains(n.fragment)) << n.fragment;
    // The body and the hand remain. The hand is kept although its parent is unknown; the second
    // body and the far bone are not.
    EXPECT_EQ(armature->bones().size(), 2u);
    // The first of two bones with one name wins.
    EXPECT_EQ(armature->bone("body")->restBox(), (Rect{0, 0, 10, 10}));
    EXPECT_TRUE(armature->hasMovement("walk"));
    EXPECT_FALSE(armature->movementData("walk")->loop);
    EXPECT_FALSE(armature->hasMovement("jump"));
    EXPECT_FALSE(armature->hasMovement("forever"));
    // The union of the 10 by 10 body and the 4 by 4 hand; boxes of dropped bones do not widen it.
    EXPECT_EQ(armature->contentSize(), (engine::Size{10, 10}));
    // 12 frames at 60 a second.
    EXPECT_FLOAT_EQ(armature->movementData("walk")->duration, 0.2f);
}

}  // namespace
