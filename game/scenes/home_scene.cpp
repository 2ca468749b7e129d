/*
 * Builds the title screen and turns its touches and the back key into scene changes, panels and
 * questions. init() creates the pictures, buttons and boards and reads the stored settings;
 * layOut() then places everything that depends on the screen's width and runs again after a
 * resize. Both language boards exist from the start, and the global if_china selects which one the
 * shake timer and the buttons animate. Play and shop hand over to a Loading layer.
 */
#include "game/scenes/home_scene.h"

#include "engine/base/log.h"
#include "engine/media/armature.h"
#include "engine/media/armature_data_cache.h"
#include "engine/media/audio_engine.h"
#include "engine/media/picture_button.h"
#include "engine/media/sprite.h"
#include "engine/scene/actions/action_scale.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/touch.h"
#include "game/common/app_state.h"
#include "game/common/scene_tags.h"
#include "game/common/screen_fit.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/economy/consume_scene.h"
#include "game/economy/profile.h"
#include "game/economy/profile_first_run.h"
#include "game/economy/profile_keys.h"
#include "game/economy/profile_mirrors.h"
#include "game/economy/profile_store.h"
#include "game/monsters/data_tables.h"
#include "game/platform/more_games_layer.h"
#include "game/scenes/choose_scene.h"
#include "game/scenes/exit_question.h"
#include "game/scenes/loading.h"

#include <algorithm>

namespace {

// The name under which homeVisit() schedules the shaking and isShaking() looks it up.
constexpr const char* kShakeTimer = "playExercise";
// Both arrays are indexed by the Button enum, so their order must follow play, shop, settings,
// exit.
constexpr std::array<float, 4> kButtonY = {529.5f, 409.5f, 299.0f, 194.0f};
constexpr std::array<const char*, 4> kShakes = {"shake1", "shake2", "shake3", "shake4"};
constexpr int kLoadingZ = 100;
constexpr int kMoreGamesZ = 5;
constexpr int kConsumeZ = 100;
constexpr float kDragonBelowTop = 190;

}  // namespace

// The tag is what running() recognises the scene by. If the layer cannot be created, the scene is
// still returned, just without it.
engine::Scene* HomeScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->setTag(HOME_SCENE_TAG);
    if (HomeScene* layer = create()) {
        layer->setPosition(0, 0);
        scene->addChild(layer);
    }
    return scene;
}

HomeScene* HomeScene::running() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene || scene->tag() != HOME_SCENE_TAG) return nullptr;
    for (engine::Node* child : scene->children()) {
        if (auto* home = dynamic_cast<HomeScene*>(child)) return home;
    }
    return nullptr;
}

// The order of the steps matters. visible_ is set before the buttons are placed with it,
// InitializeData() prepares the profile before the language is read from it, and the boards exist
// before homeVisit() shows one. layOut() uses the background, the title and the buttons without a
// null check, so it is registered after all of them.
bool HomeScene::init() {
    if (!Layer::init()) return false;
    rateButton_ = nullptr;
    feedbackButton_ = nullptr;
    onSign = false;
    visible_ = engine::Director::instance().visibleSize();

    background_ = engine::Sprite::create("HomeScene/homebg.jpg");
    addChild(background_, 1);
    // The stored language has not been read yet, so this picture may be the wrong one until
    // setTexture() below corrects it.
    title_ = engine::Sprite::create(titlePicture());
    addChild(title_, 4);

    auto& armatures = engine::ArmatureDataCache::instance();
    armatures.addArmatureFile("game/fire/fire.csb");

    InitializeData();
    buttonFunction();
    touchToMonitor();

    armatures.addArmatureFile("HomeScene/HomeAmmo_CN/HomeAmmo_CN.ExportJson");
    armatures.addArmatureFile("HomeScene/HomeAmmo/HomeAmmo.csb");
    boardCn_ = engine::Armature::create("HomeAmmo_CN");
    boardEn_ = engine::Armature::create("HomeAmmo");
    // Both boards start hidden, and homeVisit() reveals the one for the stored language. At z 3
    // they are drawn over the buttons, which are added at z 2.
    for (engine::Armature* board : {boardCn_, boardEn_}) {
        if (!board) continue;
        board->setVisible(false);
        addChild(board, 3);
    }

    armatures.addArmatureFile("monster/IceDragon/IceDragon.csb");
    dragon_ = engine::Armature::create("IceDragon");
    if (dragon_) {
        dragon_->play("walk", 1);
        addChild(dragon_, 3);
    }

    if_china = vk::profileStore().getBool(vk::key::china);
    title_->setTexture(titlePicture());
    boardChinese_ = if_china;
    homeVisit(boardChinese_);
    vk::followVisibleSize(this, [this](engine::Size visible) { layOut(visible); });

    consume_ = ConsumeScene::create();
    addChild(consume_, kConsumeZ);
    consume_->timerTired(false);
    return true;
}

const char* HomeScene::titlePicture() { return if_china ? "HomeScene/rush_CN.png" : "HomeScene/rush.png"; }

// Everything placed from the screen's width, again after every resize: the background covers the whole
// visible area, the title and the dragon stay left of the centre, the board and its buttons at its right.
void HomeScene::layOut(engine::Size visible) {
    visible_ = visible;
    const float cx = visible.width * 0.5f;
    const engine::Size picture = background_->contentSize();
    // The larger ratio wins, so no edge is left bare: a picture of 1000 × 600 on a screen of 1200
    // × 600 is scaled by 1.2 to 1200 × 720, and 60 is cut off at both top and bottom. The 1.0
    // keeps a smaller screen from shrinking the picture.
    background_->setScale(std::max({1.0f, visible.width / picture.width, visible.height / picture.height}));
    background_->setPosition(cx, visible.height * 0.5f);
    title_->setPosition(cx - 255, 554);
    // Its wings reach about 180 px above its feet: low enough that the top edge never cuts them.
    if (dragon_) dragon_->setPosition(cx - 157, visible.height - kDragonBelowTop);
    // Buttons and boards share the same fraction of the width, so they stay together after a
    // resize: a width of 1024 puts both at x 780.
    for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setPosition(visible.width * kBoardX, kButtonY[i]);
    for (engine::Armature* board : {boardCn_, boardEn_}) {
        if (board) board->setPosition(visible.width * kBoardX, 530);
    }
}

void HomeScene::onEnter() {
    Layer::onEnter();
    DataTables::loadDataFromFiles();
    // A node can be entered more than once; the tag check keeps a second panel from being added.
    if (!getChildByTag(MoreGamesLayer::kLayerTag)) {
        if (MoreGamesLayer* more = MoreGamesLayer::create()) addChild(more, kMoreGamesZ, MoreGamesLayer::kLayerTag);
    }
}

// The first-run profile is written before any value is read, so the reads below find it in place.
// The sound switches are copied to AppState before the music is started, and music that is already
// playing is left to run on instead of starting over.
void HomeScene::InitializeData() {
    vk::ProfileStore& store = vk::profileStore();
    vk::profile::initializeFirstRun();
    TIRED = vk::profile::stamina();
    AppState::enableBGM = store.getBool(vk::key::BGM);
    AppState::enableSoundEffectt = store.getBool(vk::key::Sound);
    if (!engine::Audio::instance().isMusicPlaying()) Utils::playBGM(SOUND_FOLDER_GENERAL, MUSIC_MENU);

    panelOpen_ = false;
}

void HomeScene::buttonFunction() {
    for (int i = PLAY; i <= EXIT; ++i) {
        engine::Button* button = engine::createPictureButton("HomeScene/play.png", "HomeScene/play.png");
        button->setPosition(visible_.width * kBoardX, kButtonY[static_cast<std::size_t>(i)]);
        // Each listener captures its own copy of the button's number. All four buttons use the
        // same picture, so this number alone tells buttonTouchEvent() which one was pressed.
        const auto which = static_cast<Button>(i);
        button->addTouchEventListener(
            [this, which](engine::Widget* widget, engine::TouchEventType type) { buttonTouchEvent(which, widget, type); });
        addChild(button, 2);
        buttons_[static_cast<std::size_t>(i)] = button;
    }
}

void HomeScene::touchToMonitor() {
    engine::TouchListener* listener = engine::TouchListener::create();
    // Without swallowing, a touch that this listener accepts still reaches other listeners, such
    // as the buttons.
    listener->setSwallowTouches(false);
    listener->onBegan = [this](const engine::Touch& touch) { return onTouchBegan(touch); };
    addTouchListener(listener);
}

void HomeScene::homeVisit(bool chinese) {
    if (engine::Armature* shown = board(chinese)) {
        shown->setVisible(true);
        shown->play("appear");
        shown->setPosition(visible_.width * kBoardX, 530);
    }
    if (title_) title_->setTexture(titlePicture());
    // Repeats every kShakeInterval seconds. The board is looked up at each tick, so after a change
    // of language the timer shakes the new one without being scheduled again.
    schedule([this](float) { playExercise(); }, kShakeInterval, kShakeTimer);
}

void HomeScene::playExercise() {
    if (engine::Armature* shown = currentBoard()) shown->play("shake1");
}

bool HomeScene::isShaking() const { return isScheduled(kShakeTimer); }

// A press shakes the board and enlarges the button; only a release inside it (Ended) leaves the
// first switch and reaches the action in the second.
void HomeScene::buttonTouchEvent(Button which, engine::Widget* widget, engine::TouchEventType type) {
    switch (type) {
        case engine::TouchEventType::Began:
            if (engine::Armature* shown = currentBoard()) shown->play(kShakes[static_cast<std::size_t>(which)]);
            widget->runAction(engine::ScaleToAction::create(0.2f, 1.4f));
            return;
        case engine::TouchEventType::Cancelled:
            // The growing must be stopped before the scale is reset, or a press cancelled within
            // its 0.2 seconds would go on growing towards 1.4.
            widget->stopAllActions();
            widget->setScale(1.0f);
            return;
        case engine::TouchEventType::Moved:
            return;
        case engine::TouchEventType::Ended:
            break;
    }
    Utils::playEffect(SOUND_FOLDER_GENERAL, SOUND_HOME_BUTTON);
    switch (which) {
        case PLAY:
        case SHOP: {
            // Keeps a second press from stacking another Loading on the one already running. The
            // click has been played by then, so the press is heard but changes nothing.
            if (Loading::anyUnderWay()) {
                engine::log("HomeScene: a loading is under way; the %s button waits", which == PLAY ? "play" : "shop");
                return;
            }
            Loading* loading = Loading::create();
            addChild(loading, kLoadingZ);
            if (which == PLAY) {
                loading->playGame(false);
            } else {
                loading->shopGame(false);
            }
            return;
        }
        case SETTINGS:
            openSettings();
            return;
        case EXIT:
            engine::log("HomeScene: exit");
            // The menu's exit ends the game at once; only the back key asks first.
            engine::Director::instance().end();
            return;
    }
}

// Uses the buttons unchecked, so it may be called only after buttonFunction() has filled the
// array.
void HomeScene::setButtonsEnabled(bool enabled) {
    for (engine::Button* button : buttons_) button->setTouchEnabled(enabled);
}

// One press deals with the topmost thing only: an open dialog first, then the settings panel, and
// the exit question only when neither is open. The tag check prevents a second question over the
// first. The result is true in every case, even when nothing was closed.
bool HomeScene::onBackKey() {
    if (consume_ && consume_->dialogOpen()) {
        // Never a question over another dialog: a stamina dialog closes, the sign-in waits for its chest.
        if (consume_->dialog()) consume_->cancelTiredLayer();
    } else if (panelOpen_) {
        clearSetting();
    } else if (!getChildByTag(ExitQuestion::kTag)) {
        addChild(ExitQuestion::create(), ExitQuestion::kZ, ExitQuestion::kTag);
    }
    return true;
}
