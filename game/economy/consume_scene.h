// ConsumeScene: the player's time-based allowances, embedded by every screen that spends them (level
// selection, shop, pause and result dialogs). It keeps stamina, the endless runs per day and the five-day
// sign-in cycle in step with the engine clock through two stamps in the profile, so points refill and days
// change while the game is closed, and it shows the stamina bar, the stamina dialog with its one-gem
// refill, the notice that no endless runs are left and the sign-in award with its five chests.
#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/layer.h"

#include <array>
#include <functional>

namespace engine {
class ColorLayer;
class LabelAtlas;
class MenuItem;
class Scene;
class Sprite;
}  // namespace engine

// A sign-in dialog is on screen (at most one per day change).
extern bool onSign;
// A modal dialog of the game covers the screen; screens ignore buy and start touches while it is set.
extern bool _Shadow;

class ConsumeScene : public engine::Layer {
public:
    static constexpr int MAX_STAMINA = 6;
    static constexpr int SECONDS_PER_STAMINA = 600;
    static constexpr int ENDLESS_RUNS_PER_DAY = 5;
    static constexpr int SIGN_IN_DAYS = 5;
    static constexpr int BIG_CHEST_AWARD = 1200;
    static constexpr std::array<int, 4> SMALL_CHEST_AWARDS = {400, 500, 600, 800};
    // The tag of a layer embedded by the level selection, whose gem count a refill updates.
    static constexpr int HOST_WITH_GEM_LABEL_TAG = 1234;

    static ConsumeScene* create() { return engine::createObject<ConsumeScene>(); }
    static engine::Scene* scene();
    ConsumeScene() = default;
    ~ConsumeScene() override;
    bool init() override;

    // Runs judgeTime now and every 2 s; with icons, also the stamina bar now and every second.
    void timerTired(bool withIcons);
    // The twelve stamina icons, hidden until timerSprite shows them.
    void visiTired(float x, float y);
    // Moves the stamina icons visiTired made (after a resize).
    void placeTired(float x, float y);
    void timerSprite(float dt);

    // The stamina dialog; dropping in from the top, or placed at the centre.
    void tiredUI() { tiredUIExt(true); }
    void tiredUIExt(bool animate);
    // No endless runs left today.
    void popupEndlessWin(bool fromFull);
    void signInAwardUI();
    void openChest(int day);
    void moneyRun(int day);
    void removesignUI(float dt);
    void shieldButton();

    // Brings stamina, the day and the sign-in cycle up to the engine clock.
    void judgeTime(float dt);
    static void saveTime();
    static void saveToday();

    void consumeGem();
    void consumeGemAndRestartHandler();
    void cancelTiredLayer();

    // A tap beside the stamina dialog or the notice closes it (the level selection's way).
    void setCloseOnTapBeside(bool close) { closeOnTapBeside_ = close; }
    // Called after a refill changed the gems, so the embedding screen can show the new count.
    void setGemsChangedHandler(std::function<void()> handler) { gemsChanged_ = std::move(handler); }
    // A dialog of this layer is open (stamina, endless notice or sign-in).
    bool dialogOpen() const { return dialog_ != nullptr || signDialog_ != nullptr; }
    engine::Node* dialog() const { return dialog_; }
    engine::Node* signInDialog() const { return signDialog_; }
    // The amount the chest opened in this sign-in dialog paid; 0 while none.
    int lastAward() const { return lastAward_; }

private:
    void openModal(engine::Node* dialog, int dialogZ, int dimZ);
    void closeModal();
    void dropIn(engine::Node* node);
    void centreDialogs(engine::Size visible);

    std::array<engine::Sprite*, MAX_STAMINA> fullIcons_{};
    std::array<engine::Sprite*, MAX_STAMINA> emptyIcons_{};
    engine::Size visibleSize_;
    engine::Vec2 visibleOrigin_;
    engine::Node* dialog_ = nullptr;          // stamina dialog or endless notice
    engine::ColorLayer* dimLayer_ = nullptr;
    engine::Node* signDialog_ = nullptr;
    engine::ColorLayer* signDim_ = nullptr;
    engine::Sprite* signTitle_ = nullptr;
    std::array<engine::MenuItem*, SIGN_IN_DAYS> chests_{};
    engine::LabelAtlas* awardLabel_ = nullptr;
    bool chestOpened_ = false;
    bool closeOnTapBeside_ = false;
    int lastAward_ = 0;
    std::function<void()> gemsChanged_;
};
