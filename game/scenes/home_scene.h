// HomeScene: the title screen. A background, the walking ice dragon, the menu board (English or
// Chinese) with its four buttons (play, shop, settings, exit) and the settings panel with the sound,
// music and language switches, feedback and rate. Entering it loads the data tables once per process,
// writes the first-run profile on the very first run and adds the cross-promotion panel.
// Every switch is stored in the profile at the moment it changes.
#pragma once

#include <array>

#include "engine/scene/director.h"
#include "engine/scene/geometry.h"
#include "engine/scene/layer.h"
#include "engine/scene/touch_areas.h"
#include "engine/scene/widget.h"
#include "game/common/language.h"

namespace engine {
class Armature;
class Button;
class Scene;
class Sprite;
struct Touch;
}  // namespace engine

class ConsumeScene;

class HomeScene : public engine::Layer, public engine::BackKeyHandler, public engine::TouchAreaOwner {
public:
    enum Button { PLAY = 0, SHOP = 1, SETTINGS = 2, EXIT = 3 };
    enum Area { SOUND_ON = 0, SOUND_OFF, MUSIC_ON, MUSIC_OFF, ENGLISH, CHINESE, WHOLE_PANEL, AREA_COUNT };
    static constexpr float kBoardX = 0.76171875f;   // of the screen width
    static constexpr float kShakeInterval = 3.0f;

    static engine::Scene* createScene();
    static HomeScene* create() { return engine::createObject<HomeScene>(); }
    // The home layer of the running scene, or null.
    static HomeScene* running();

    bool init() override;
    void onEnter() override;

    void buttonTouchEvent(Button which, engine::Widget* widget, engine::TouchEventType type);
    bool onTouchBegan(const engine::Touch& touch);
    void clearSetting();
    // Escape or the phone's back key: closes a stamina dialog or the panel, or asks whether to leave the
    // game; while the sign-in award is open it does nothing.
    bool onBackKey() override;
    // The settings panel's switches, while it is open (home_scene_touch_areas.cpp).
    std::vector<engine::TouchArea> touchAreas() const override;

    // What tests and the autoplay look at.
    engine::Button* menuButton(Button which) const { return buttons_[which]; }
    bool isPanelOpen() const { return panelOpen_; }
    engine::Sprite* settingsPanel() const { return panel_; }
    engine::Button* rateButton() const { return rateButton_; }
    engine::Button* feedbackButton() const { return feedbackButton_; }
    engine::Sprite* checkMark(int area) const { return marks_[static_cast<std::size_t>(area)]; }
    engine::Sprite* checkBox(int area) const { return boxes_[static_cast<std::size_t>(area)]; }
    // Where a touch acts, in world coordinates: a switch's box picture, or the whole panel's picture;
    // empty while the panel is closed.
    engine::Rect touchArea(Area area) const;
    engine::Armature* board(bool chinese) const { return chinese ? boardCn_ : boardEn_; }
    bool boardLanguage() const { return boardChinese_; }
    bool isShaking() const;
    // The stamina clock and its dialogs (the sign-in award may open on the home screen).
    ConsumeScene* consume() const { return consume_; }

private:
    void InitializeData();
    void buttonFunction();
    void touchToMonitor();
    void homeVisit(bool chinese);
    void playExercise();
    void openSettings();
    void buildPanel();
    void layOut(engine::Size visible);
    static const char* titlePicture();
    void showLanguage();
    void showMarks();
    void setButtonsEnabled(bool enabled);
    engine::Armature* currentBoard() const { return board(if_china); }

    std::array<engine::Button*, 4> buttons_{};
    // In Area order: sound on/off, music on/off, English, Chinese.
    std::array<engine::Sprite*, 6> boxes_{};
    std::array<engine::Sprite*, 6> marks_{};
    engine::Sprite* panel_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* title_ = nullptr;
    engine::Armature* dragon_ = nullptr;
    engine::Button* rateButton_ = nullptr;
    engine::Button* feedbackButton_ = nullptr;
    bool panelOpen_ = false;
    engine::Size visible_;
    engine::Armature* boardCn_ = nullptr;
    engine::Armature* boardEn_ = nullptr;
    bool boardChinese_ = false;
    ConsumeScene* consume_ = nullptr;
};
