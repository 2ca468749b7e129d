// The battlefield and HUD of GameScene: layout, background, wave bar, life and score, ambient animations,
// the level banner, the endless clock and intro, and the background shake.
#include "game/battle/game_scene.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/media/armature.h"
#include "engine/media/label_atlas.h"
#include "engine/media/loading_bar.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_frame_cache.h"
#include "engine/media/texture_cache.h"
#include "engine/media/ui_layout.h"
#include "engine/media/ui_lookup.h"
#include "engine/scene/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/notification_center.h"
#include "game/battle/hero.h"
#include "game/common/app_state.h"
#include "game/common/screen_fit.h"
#include "game/common/sound_catalogue.h"
#include "game/monsters/level_table.h"
#include "game/common/utils.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_store.h"

#include <cmath>
#include <cstdio>

namespace {

// Builds what the player sees around the fight and keeps it current while the run goes on.
// initObjects loads the layout into uiRoot first, because the later steps look widgets up in it by
// tag or hang scenery on it; a missing widget is logged and leaves its member unset, which later
// updates check. Afterwards updateProgress, updateGameTime and bgShake act on the nodes that setup
// stored. Pieces tied to the middle or right edge of the screen listen for size changes, and
// one-off effects remove themselves at the end of their action sequence.
std::string formatted(const char* format, int value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

float screenWidth() { return AppState::_ScreenSize.width; }
float screenHeight() { return AppState::_ScreenSize.height; }
// The endless clock's x on a screen of this width.
float clockX(float width) { return width / 2 + std::trunc((1366 - width) * 55 / 342); }

// An armature playing its first movement in a loop, added to parent; null (logged by the engine) when
// its description is missing, so a missing ambient effect only leaves the scene quieter.
engine::Armature* addAmbientArmature(engine::Node* parent, const char* name, const char* movement, engine::Vec2 at) {
    engine::Armature* armature = engine::Armature::create(name);
    if (!armature) return nullptr;
    armature->setPosition(at);
    parent->addChild(armature, Z_ORDER_GAME_AMBIENT);
    // Null asks for whichever movement the armature's data lists first; an armature with no
    // movements is still added but stands still.
    if (movement) {
        armature->play(movement, 1);
    } else if (!armature->data().movements.empty()) {
        armature->play(armature->data().movements.front().name, 1);
    }
    return armature;
}

// The node's own armature from the layout, or a new one by name inside the node.
engine::Armature* armatureOfNode(engine::Node* node, const char* fallbackName, const char* what) {
    if (!node) {
        engine::log("GameScene: the layout has no %s node; the %s is not shown", what, what);
        return nullptr;
    }
    // An armature already placed by the layout wins, so the fallback name matters only for a node
    // that has none.
    if (auto* own = engine::findFirstOfType<engine::Armature>(node)) return own;
    engine::Armature* armature = engine::Armature::create(fallbackName);
    if (!armature) {
        engine::log("GameScene: no armature for the %s; it stands still", what);
        return nullptr;
    }
    // Child coordinates are relative to the node, so this stands the armature at the middle of the
    // node's bottom edge.
    armature->setPosition(node->contentSize().width / 2, 0);
    node->addChild(armature);
    return armature;
}

}  // namespace

void GameScene::initObjects() {
    uiRoot = engine::UiLayout::load(STUDIO_SCENE_PATH);
    if (!uiRoot) {
        engine::log("GameScene: no layout \"%s\"; the battle runs without its HUD", STUDIO_SCENE_PATH);
        // An empty node stands in for the layout: the tag lookups below then find nothing, and the
        // background still has a parent to hang on.
        uiRoot = engine::Node::create();
    }
    addChild(uiRoot);

    initBackground();
    initWaveBar();
    initLifeDisplay();

    heroNode = engine::findByTag(uiRoot, GAME_UI_TAG_HERO);
    heroArmature = armatureOfNode(heroNode, HERO_ARMATURE_NAME, "hero");

    if (engine::Node* scoreNode = engine::findByTag(uiRoot, GAME_UI_TAG_SCORE)) {
        // The layout's score node only lends its digit texture. It is hidden, and a label built
        // from the same texture is added to the scene itself, 115 below the top edge.
        scoreNode->setVisible(false);
        auto* digits = engine::findFirstOfType<engine::Sprite>(scoreNode);
        if (digits && digits->texture()) {
            scoreLabel = Utils::addLabelAtlas(0, digits->texture(), nullptr, {65, screenHeight() - 115}, 0, 10);
            scoreLabel->setAnchorPoint({0, 0});
            addChild(scoreLabel, Z_ORDER_GAME_FOREGROUND);
        }
    }
    if (!scoreLabel) engine::log("GameScene: the layout has no score digits under tag %d; no score shown", GAME_UI_TAG_SCORE);

    initAmbientAnimations();
    showOwnedDefences();

    carNode = engine::findByTag(uiRoot, GAME_UI_TAG_CAR);
    carArmature = armatureOfNode(carNode, CAR_ARMATURE_NAME, "car");
    // Comes after carNode and carArmature are looked up, so the reset has them to work with;
    // continueGame calls it again.
    resetCarStatus();

    if (mode == GAME_MODE_ENDLESS) showEndlessIntro();
}

namespace {

void keepCentred(engine::Node* scenery) {
    vk::followVisibleSize(scenery, [scenery](engine::Size visible) { scenery->setPosition(visible.width / 2, 0); });
}

}  // namespace

void GameScene::initBackground() {
    const int look = chapterLook(static_cast<int>(run_.sceneIdx));
    int b = look;
    // Endless runs past the first scene draw their picture at random from the numbers below
    // sceneIdx + 1, so sceneIdx 3 asks for one below 4. In other runs b stays the chapter's own
    // look.
    if (mode == GAME_MODE_ENDLESS && run_.sceneIdx > 0) b = engine::Random::below(static_cast<int>(run_.sceneIdx) + 1);

    background = engine::Sprite::create(formatted("game/bg%d.jpg", b));
    // Anchored at the middle of its bottom edge, so the position keepCentred sets, half the
    // visible width and 0, centres it on the bottom of the screen.
    background->setAnchorPoint({0.5f, 0});
    // Behind every widget of the layout; the scenery stays centred on the screen after a resize.
    uiRoot->addChild(background, -1);
    keepCentred(background);

    // This look frames the field with two corner pieces instead of one centred strip. The left one
    // sits at the origin whatever the width; the right one is anchored by its right edge and must
    // follow the width.
    if (look == 2) {
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile("game/bg2_top.plist");
        engine::Sprite* left = engine::Sprite::createWithSpriteFrameName("bg2_topl.png");
        left->setAnchorPoint({0, 0});
        left->setPosition(0, 0);
        uiRoot->addChild(left, Z_ORDER_GAME_FOREGROUND);
        engine::Sprite* right = engine::Sprite::createWithSpriteFrameName("bg2_topr.png");
        right->setAnchorPoint({1, 0});
        uiRoot->addChild(right, Z_ORDER_GAME_FOREGROUND);
        vk::followVisibleSize(right, [right](engine::Size visible) { right->setPosition(visible.width, 0); });
    } else {
        engine::Sprite* top = engine::Sprite::create(formatted("game/bg%d_top.png", b));
        top->setAnchorPoint({0.5f, 0});
        uiRoot->addChild(top, Z_ORDER_GAME_FOREGROUND);
        keepCentred(top);
    }
}

void GameScene::initWaveBar() {
    engine::Sprite* barBackground = engine::Sprite::create("game/mosterbarbg.png");
    barBackground->setPosition(screenWidth() - 183, 725);
    addChild(barBackground, Z_ORDER_GAME_WAVE_BAR_BG);

    progressBar = engine::Sprite::create("publish/game/monsterbar.png");
    // Anchored at its right end, so a growing scaleX fills the bar from right to left, the way the
    // walker moves.
    progressBar->setAnchorPoint({1, 0.5f});
    const float halfWidth = std::trunc(barBackground->contentSize().width) / 2;
    // The bar's right end lies 9 short of half the frame's width from the frame's position: a
    // frame 300 wide puts it 141 to the right.
    progressBar->setPosition(barBackground->position() + engine::Vec2{halfWidth - 9, 0});
    // Starts empty; updateProgressExt scales it up as waves come.
    progressBar->setScaleX(0);
    addChild(progressBar, Z_ORDER_GAME_WAVE_BAR);

    // The walker walks on a track fixed to the bar's right end: a resize moves the track, so a walk
    // running at that moment still ends on the bar (a walk moving the walker itself would end where the
    // bar used to be).
    engine::Node* walkerTrack = nullptr;
    progressIndicator = engine::Armature::create(WAVE_INDICATOR_ARMATURE_NAME);
    if (progressIndicator) {
        walkerTrack = engine::Node::create();
        walkerTrack->setPosition(progressBar->position());
        addChild(walkerTrack, Z_ORDER_GAME_PAUSE_LAYER);
        progressIndicator->setPosition(0, -10);
        walkerTrack->addChild(progressIndicator);
    }
    // After a resize the bar keeps its distance from the right edge (its filling and walker with it).
    engine::NotificationCenter::instance().addObserver(
        barBackground, engine::Director::kVisibleSizeChanged,
        [this, barBackground, walkerTrack, width = screenWidth()](engine::Ref*) mutable {
            const float now = engine::Director::instance().visibleSize().width;
            // Width holds the width at the last change, so each event moves the pieces only by the
            // new difference. Going from 1024 to 1366 gives a shift of 342 and takes the frame
            // from x 841 to 1183, still 183 from the right edge.
            const float shift = now - width;
            width = now;
            for (engine::Node* node : {static_cast<engine::Node*>(barBackground), static_cast<engine::Node*>(progressBar),
                                       walkerTrack}) {
                // Shifting, rather than setting a position, keeps each node's own offset. The
                // track is null when the walker's armature could not be created.
                if (node) node->setPositionX(node->positionX() + shift);
            }
            // The clock does not keep a fixed distance from an edge, so its x is worked out anew:
            // 512 + 55 = 567 at width 1024, and exactly the middle, 683, at 1366.
            if (clockLabel) clockLabel->setPositionX(clockX(now));
        });
}

void GameScene::initLifeDisplay() {
    engine::Node* lifePanel = engine::findByTag(uiRoot, GAME_UI_TAG_LIFE_PANEL);
    bloodBar = dynamic_cast<engine::LoadingBar*>(engine::findByName(lifePanel, GAME_UI_LIFE_BAR));
    if (!bloodBar) {
        engine::log("GameScene: the layout has no \"%s\" under tag %d; the life bar is not shown", GAME_UI_LIFE_BAR,
                    GAME_UI_TAG_LIFE_PANEL);
        return;
    }
    bloodBar->setPercent(100);
    // The nudge is relative to where the layout put the bar, so it must be applied only once per
    // loaded layout.
    bloodBar->setPosition(bloodBar->position() + engine::Vec2{-8, 2.5f});

    engine::Node* barParent = bloodBar->parent();
    // The numbers go one level above the bar's parent when there is one, with a z just over that
    // parent, so they draw on top of the whole bar.
    engine::Node* labelParent = barParent->parent() ? barParent->parent() : barParent;
    const int z = barParent->localZOrder() + 1;

    engine::Texture* digits = engine::TextureCache::instance().addImage("game/heroBloodNum.png");
    // The texture is a strip of 12 equal cells, and the last, index 11, is the slash. With a strip
    // 240 wide a cell is 20: the slash is cut from x 220, the current life ends at 245 and the
    // total begins at 265. The current life is anchored on its right, so it grows away from the
    // slash when its digit count changes.
    const int cell = digits->pixelsWide() / 12;
    const int halfCell = cell / 2;
    engine::Sprite* slash = engine::Sprite::createWithTexture(
        digits, {static_cast<float>(cell * 11), 0, static_cast<float>(cell), static_cast<float>(digits->pixelsHigh())});
    slash->setPosition(255, 727);
    labelParent->addChild(slash, z);

    lifeLabel = Utils::addFormatNum(nullptr, {255.0f - halfCell, 727}, Hero::_life, {1, 0.5f}, digits, 12);
    labelParent->addChild(lifeLabel, z);
    engine::LabelAtlas* totalLabel =
        Utils::addFormatNum(nullptr, {255.0f + halfCell, 727}, HERO_TOTAL_LIFE, {0, 0.5f}, digits, 12);
    labelParent->addChild(totalLabel, z);
}

void GameScene::initAmbientAnimations() {
    const int look = chapterLook(static_cast<int>(run_.sceneIdx));
    // Both smokes rise from the same spot; only the armature and its movement name depend on the
    // chapter's look.
    if (look == 2) {
        addAmbientArmature(this, SCENE3_SMOKE_ARMATURE_NAME, "YAN", {485, 413});
    } else {
        addAmbientArmature(this, SMOKE_ARMATURE_NAME, "Animation1", {485, 413});
    }
    if (look == 0) {
        addAmbientArmature(this, FIREFLY_ARMATURE_NAME, nullptr, {226, 359});
        addAmbientArmature(this, FIREFLY_ARMATURE_NAME, nullptr, {860, 234});
    }
    addAmbientArmature(this, FLY_ARMATURE_NAME, nullptr, {640, 430});
}

void GameScene::showEndlessIntro() {
    vk::ProfileStore& settings = vk::profileStore();
    if (!settings.getBool(ENDLESS_LEVEL_FIRST_TIME, true)) return;
    // Stored before anything is shown, so leaving the run during the intro does not bring it back
    // next time.
    settings.setBool(ENDLESS_LEVEL_FIRST_TIME, false);

    const bool chinese = settings.getBool(vk::key::china, false);
    engine::Sprite* words = engine::Sprite::create(chinese ? "game/endlesswordCN.png" : "game/endlesswordEN.png");
    words->setPosition(screenWidth() / 2, screenHeight() / 2);
    // Transparent from the start, or the words would show during the half second before the fade
    // in. The whole sequence lasts 0.5 + 2 + 1 + 1.5 = 5 seconds.
    words->setOpacity(0);
    addChild(words, Z_ORDER_GAME_UI);
    words->runAction(engine::SequenceAction::create({
        engine::DelayAction::create(0.5f),
        engine::FadeInAction::create(2),
        engine::DelayAction::create(1),
        engine::FadeOutAction::create(1.5f),
        engine::RemoveSelfAction::create(),
    }));
}

void GameScene::showLevelNum() {
    const float centreX = screenWidth() / 2;
    engine::Node* parts[] = {
        Utils::addLabelAtlas(static_cast<int>(run_.sceneIdx) + 1, "pausebanner/level123.png", this, {centreX - 40, 600},
                             Z_ORDER_GAME_LEVEL_BANNER, 10),
        Utils::addLabelAtlas(static_cast<int>(run_.levelIdx) + 1, "pausebanner/level123.png", this, {centreX + 40, 600},
                             Z_ORDER_GAME_LEVEL_BANNER, 10),
        engine::Sprite::create("pausebanner/transverse_line.png"),
    };
    // Only the line needs placing and adding here; the two numbers were given their parent and
    // position when they were made.
    parts[2]->setPosition(centreX, 600);
    addChild(parts[2], Z_ORDER_GAME_LEVEL_BANNER);
    for (engine::Node* part : parts) {
        if (!part) continue;
        // Each part gets its own sequence: it holds for 2.5 seconds, shrinks to nothing in one
        // more, then hands itself to removeLevel.
        part->runAction(engine::SequenceAction::create({
            engine::DelayAction::create(2.5f),
            engine::ScaleToAction::create(1, 0),
            engine::CallWithNodeAction::create([this](engine::Node* node) { removeLevel(node); }),
        }));
    }
}

void GameScene::removeLevel(engine::Node* node) { Utils::myRemoveFromParentAndCleanup(node); }

void GameScene::updateProgress(float) {
    // The wave index counts from zero, so the running wave counts as done: index 2 of 10 fills
    // three tenths.
    updateProgressExt(waves_.waveIndex() + 1, waves_.waveCount());
}

void GameScene::updateProgressExt(int done, int total) {
    // Also keeps a zero total out of the divisions below.
    if (total < done || total <= 0 || !progressBar) return;
    // The fill goes to an absolute share, while the walker below moves by one share per call. With
    // a bar 300 wide and 10 waves, done 3 fills 90 and each call walks 30 to the left, so the two
    // stay together only if this runs once for each wave in turn.
    progressBar->runAction(
        engine::ScaleToAction::create(WAVE_BAR_FILL_TIME, static_cast<float>(done) / total, progressBar->scaleY()));
    if (!progressIndicator) return;
    const float barWidth = progressBar->texture() ? static_cast<float>(progressBar->texture()->pixelsWide()) : 0;
    progressIndicator->play("walk", 1);
    progressIndicator->runAction(engine::SequenceAction::create({
        engine::MoveByAction::create(WAVE_BAR_FILL_TIME, {-(barWidth / total), 0}),
        engine::CallAction::create([this] { progressIndicatorAnimHandler(); }),
    }));
}

void GameScene::progressIndicatorAnimHandler() {
    // Ends the looping walk once the move is over, so the walker does not step on the spot until
    // the next wave.
    if (progressIndicator) progressIndicator->stopAnimation();
}

void GameScene::updateGameTime(float) {
    // Taken from the wall clock rather than summed from the timer's dt, so late or skipped ticks
    // do not make the clock drift.
    const int elapsed = static_cast<int>(engine::Clock::instance().unixTime() - startTime);
    std::string text;
    // 3725 seconds split into 1 hour, 2 minutes and 5 seconds.
    Utils::getFormatString4Time(elapsed / 3600, (elapsed % 3600) / 60, elapsed % 60, text);
    // The label is built on the first tick, and later ticks only change its text.
    if (clockLabel) {
        clockLabel->setString(text);
        return;
    }
    clockLabel = Utils::addTimeFormatNum(nullptr, {clockX(screenWidth()), 723}, elapsed / 3600, (elapsed % 3600) / 60, elapsed % 60,
                                         {0.5f, 0.5f}, engine::TextureCache::instance().addImage("game/time.png"), 11);
    if (clockLabel) addChild(clockLabel, Z_ORDER_GAME_UI);
}

void GameScene::bgShake(float) {
    if (!background) return;
    Utils::playEffect(SOUND_FOLDER_MONSTERS, SOUND_BEFORE_ROCK);
    const float x = background->positionX();
    const float y = background->positionY();
    // The targets are absolute heights built from the position read above. One shake takes 0.02 +
    // 5 × 0.04 + 0.02 = 0.24 seconds, so two with the pause between them take 0.58.
    auto shakeOnce = [x, y](std::vector<engine::FiniteTimeAction*>& steps) {
        steps.push_back(engine::MoveToAction::create(0.02f, {x, y + 4}));
        for (float dy : {-8.0f, 8.0f, -8.0f, 8.0f, -8.0f}) steps.push_back(engine::MoveToAction::create(0.04f, {x, y + dy}));
        steps.push_back(engine::MoveToAction::create(0.02f, {x, y + 4}));
    };
    std::vector<engine::FiniteTimeAction*> steps;
    shakeOnce(steps);
    steps.push_back(engine::DelayAction::create(0.1f));
    shakeOnce(steps);
    background->runAction(engine::SequenceAction::create(steps));
}

void GameScene::RemoveAfterAnimEnd(engine::Armature* armature, engine::MovementEventType event, const std::string&) {
    // Other movement events leave the armature in place, so it goes only once its movement has
    // completed.
    if (event == engine::MovementEventType::Complete) Utils::myRemoveFromParentAndCleanup(armature);
}
