/*
 * Builds one self-running scene out of the engine's node types, with no input and no game code
 * behind it. createDemoScene() reads the window size from the director, then fills the scene in
 * two layers: a battlefield with negative and low z orders, and a HUD at z order 10 above it.
 * Movement comes from endless actions, while the counter, bar and dial are driven by callbacks
 * scheduled on the nodes themselves.
 */
#include "host/common/demo_scene.h"

#include <string>

#include "engine/media/armature.h"
#include "engine/media/label.h"
#include "engine/media/label_atlas.h"
#include "engine/media/loading_bar.h"
#include "engine/media/progress_timer.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/scene/actions/actions.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/director.h"

namespace host {
namespace {

using namespace engine;

// Back and forth forever, so a screenshot at any time shows the node on screen.
Action* shuttle(float seconds, Vec2 offset) {
    // The second move undoes the first exactly, so the node is back at its start after twice
    // `seconds` and does not drift however often the pair repeats.
    return RepeatForeverAction::create(SequenceAction::create(
        {EasedAction::create(MoveByAction::create(seconds, offset), Ease::SineInOut),
         EasedAction::create(MoveByAction::create(seconds, -offset), Ease::SineInOut)}));
}

void addBattlefield(Scene* scene, Size size) {
    // Negative z orders keep the two backdrops behind the sprites, with the 190 high strip of
    // ground over the full-size sky.
    scene->addChild(ColorLayer::create({34, 44, 64, 255}, size), -10);
    scene->addChild(ColorLayer::create({58, 84, 52, 255}, {size.width, 190}), -9);

    Sprite* car = Sprite::create("demo/car.png");
    car->setAnchorPoint({0, 0});
    car->setPosition(40, 120);
    scene->addChild(car, 1);

    Sprite* hero = Sprite::create("demo/hero.png");
    hero->setAnchorPoint({0.5f, 0});
    hero->setPosition(200, 200);
    hero->runAction(shuttle(1.5f, {0, 24}));
    scene->addChild(hero, 2);

    Sprite* monster = Sprite::create("demo/monster.png");
    monster->setAnchorPoint({0.5f, 0});
    monster->setPosition(size.width - 120, 130);
    monster->setFlippedX(true);
    // The offset depends on the width so that the turning point does not: from width - 120 the
    // monster walks left to x = 400 at any window size.
    monster->runAction(shuttle(3, {-(size.width - 520), 0}));
    scene->addChild(monster, 3);

    // An armature that cannot be created is left out and the rest of the scene still gets built.
    if (Armature* zombie = Armature::create("FemaleZombie")) {
        zombie->setPosition(size.width - 260, 250);
        zombie->play("walk", 1);
        zombie->runAction(shuttle(4, {-(size.width - 640), 0}));
        scene->addChild(zombie, 3);
    }

    // The frames must be in the cache before the loop below asks for them by name.
    SpriteFrameCache::instance().addSpriteFramesWithFile("demo/coins.plist");
    for (int i = 0; i < 3; ++i) {
        Sprite* coin = Sprite::createWithSpriteFrameName(i == 1 ? "demo_coin_big.png" : "demo_coin.png");
        // The coins stand at x = 420, 510 and 600, the middle one using the big frame.
        coin->setPosition(420 + i * 90.0f, 420);
        coin->runAction(RepeatForeverAction::create(RotateByAction::create(2, 360)));
        scene->addChild(coin, 4);
    }

    Sprite* unknown = Sprite::create("demo/not_declared.png");
    unknown->setPosition(size.width - 80, size.height - 200);
    unknown->runAction(RepeatForeverAction::create(
        SequenceAction::create({FadeToAction::create(1, 80), FadeToAction::create(1, 255)})));
    scene->addChild(unknown, 4);
}

void addHud(Scene* scene, Size size) {
    Label* title = Label::createWithTTF("Vormak engine demo", "", 36);
    title->setPosition(size.width / 2, size.height - 40);
    scene->addChild(title, 10);

    Label* note = Label::createWithTTF("Coloured boxes are placeholders for pictures not yet drawn.", "", 18);
    note->setTextColor({220, 220, 160, 255});
    note->setPosition(size.width / 2, size.height - 80);
    scene->addChild(note, 10);

    LabelAtlas* counter = LabelAtlas::create("0", "demo/number.png", 24, 32, '0');
    counter->setAnchorPoint({1, 1});
    counter->setPosition(size.width - 30, size.height - 20);
    scene->addChild(counter, 10);
    // The count lives on the heap because the callback goes on using it after this function has
    // returned.
    auto seconds = std::make_shared<int>(0);
    counter->schedule([counter, seconds](float) { counter->setString(std::to_string(++*seconds)); }, 1, "count");

    LoadingBar* bar = LoadingBar::create("demo/bar.png", 0);
    bar->setPosition(size.width / 2, 40);
    scene->addChild(bar, 10);
    auto fill = std::make_shared<float>(0);
    bar->schedule([bar, fill](float dt) {
        *fill += dt * 20;
        // At 20 percent a second the bar fills in about five seconds, then starts again from
        // empty.
        if (*fill > 100) *fill = 0;
        bar->setPercent(*fill);
    }, 0, "fill");

    ProgressTimer* dial = ProgressTimer::create(Sprite::create("demo/dial.png"));
    dial->setType(ProgressTimerType::Radial);
    dial->setPosition(size.width - 90, 90);
    scene->addChild(dial, 10);
    auto sweep = std::make_shared<float>(0);
    dial->schedule([dial, sweep](float dt) {
        *sweep += dt * 25;
        // The dial takes about four seconds a turn, at 25 percent a second.
        if (*sweep > 100) *sweep = 0;
        dial->setPercentage(*sweep);
    }, 0, "sweep");
}

}  // namespace

engine::Scene* createDemoScene() {
    Scene* scene = Scene::create();
    const Size size = Director::instance().winSize();
    addBattlefield(scene, size);
    addHud(scene, size);
    return scene;
}

}  // namespace host
