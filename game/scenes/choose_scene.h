// ChooseScene: the level selection. One card per chapter of the level table (four drawn at full size, more
// fitted into the same width) flips over to show its five levels; an unlocked level starts for one stamina point. The mode button starts the endless mode, or the
// tutorial while it has not been played (then it is the only way on). The status bar shows stamina, gems
// and gold; its stamina box opens the stamina dialog. Progress is read here and written only by the result
// dialog.
#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/layer.h"
#include "engine/scene/touch_areas.h"
#include "game/common/dialog_text.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Armature;
class LabelAtlas;
class Menu;
class MenuItem;
class Scene;
class Sprite;
struct Touch;
}  // namespace engine

class ConsumeScene;

class ChooseScene : public engine::Layer, public engine::TouchAreaOwner {
public:
    // One card per chapter of the level table; the first four have pictures of their own, a chapter the
    // data adds wears the built-in ones in turn.
    static constexpr int DRAWN_CARDS = 4;
    static constexpr int LEVELS_PER_CARD = 5;
    int cardCount() const { return static_cast<int>(cards_.size()); }

    static ChooseScene* create() { return engine::createObject<ChooseScene>(); }
    // From the shop the card of the furthest scene opens at once (once the tutorial is played); otherwise
    // the cards are dealt.
    enum class Opening { dealCards, furthestCardOpen };
    static engine::Scene* createScene(Opening opening = Opening::dealCards);
    ChooseScene() = default;
    ~ChooseScene() override;
    bool init() override;
    void onEnter() override;

    // A campaign level (scene s, level l, both from 1) is open.
    static bool isLevelUnlocked(int scene, int level, int furthestScene, int furthestLevel);
    static bool isEndlessUnlocked(int furthestScene) { return furthestScene >= 2; }

    void LoadingGameScene(int scene, int level);
    // True (with a line on stderr even under --quiet, and a notice on the screen) when the tables cannot
    // make the battle playable; nothing is spent then.
    bool refusedAsUnplayable(int scene, int level);
    // The last refusal's reason, empty while none: what the autoplay stops on.
    const std::string& refusedBattle() const { return refusedBattle_; }
    void ifChooseLevel();
    void endCloseCallback();
    void teachCloseCallback();
    void homeCloseCallback();
    void shopCloseCallback();
    void cancelTiredLayer();
    void popupEndlessWin(bool usedUp);

    bool onTouchBegan(const engine::Touch& touch);
    // The closed cards, the open card's levels and the stamina box (choose_scene_touch_areas.cpp).
    std::vector<engine::TouchArea> touchAreas() const override;
    void onTouchEnded(const engine::Touch& touch);

    // What a player (or the autoplay) taps: the centre of each area, in this layer's space.
    engine::Vec2 cardCentre(int card) const;                 // card 1..4, closed
    engine::Vec2 levelCentre(int card, int level) const;     // level 1..5 of an open card
    engine::Rect levelRect(int card, int level) const;       // where a tap starts that level
    engine::Vec2 staminaBoxCentre() const { return rectCentre(staminaBox_); }
    bool isCardOpen(int card) const { return cards_[static_cast<std::size_t>(card - 1)].open; }
    // The pictures: a card's face, and a level's slot on the card's back with its lock and won star.
    engine::Sprite* cardPicture(int card) const { return cards_[static_cast<std::size_t>(card - 1)].front; }
    engine::Node* levelSlot(int card, int level) const {
        return cards_[static_cast<std::size_t>(card - 1)].slots[static_cast<std::size_t>(level - 1)];
    }
    engine::Sprite* wonStar(int card, int level) const {
        return cards_[static_cast<std::size_t>(card - 1)].stars[static_cast<std::size_t>(level - 1)];
    }
    bool isCardBusy(int card) const { return cards_[static_cast<std::size_t>(card - 1)].busy; }
    bool popupOpen() const;
    engine::Node* popup() const { return popup_; }
    ConsumeScene* consume() const { return consume_; }

private:
    std::string refusedBattle_;
    engine::Node* refusalNotice_ = nullptr;

    struct Card {
        engine::Sprite* front = nullptr;
        engine::Sprite* back = nullptr;
        std::array<engine::Node*, LEVELS_PER_CARD> slots{};
        std::array<engine::Sprite*, LEVELS_PER_CARD> locks{};
        std::array<engine::Sprite*, LEVELS_PER_CARD> stars{};
        engine::Sprite* sceneLock = nullptr;
        bool open = false;
        bool busy = false;
    };

    void computeRects();
    void buildBackgrounds();
    void buildCards();
    void buildButtons();
    void buildModeButton();
    void statusBarCreate();
    void startScene();
    void optionCardFun(int card);
    void closeCard(int card);
    void turnCard(int card, engine::Sprite* shown, engine::Sprite* hidden, bool opens);
    void closeAllCards();
    void showBackground(int scene);
    void showPopup(vk::EndlessNotice notice);
    void refreshCounts();
    bool anyCardBusy() const;
    float sx(float x) const { return x * size_.width / 1024.0f; }
    float cardX(int card) const;   // the centre of a card in the card row
    // A point or area of the card row as the screen shows it, the row scaled to fit every card.
    engine::Vec2 placed(engine::Vec2 p) const;
    engine::Rect placed(const engine::Rect& r) const;
    void layOut(engine::Size visible);
    void placeModeButton();
    static engine::Vec2 rectCentre(const engine::Rect& r) { return {r.midX(), r.midY()}; }

    engine::Size size_;
    Opening opening_ = Opening::dealCards;
    int furthestScene_ = 1;
    int furthestLevel_ = 1;
    std::vector<Card> cards_;
    int cardAtTouchDown_ = 0;
    int shownBackground_ = 0;
    std::vector<engine::Rect> closedCardRects_;
    std::vector<engine::Rect> openCardRects_;
    engine::Rect modeZone_, shopZone_, staminaBox_, gemBox_, goldBox_;
    std::array<engine::Sprite*, DRAWN_CARDS> backgrounds_{};
    // The cards' parent: more chapters than four draw at four cards' width, the row held at its height.
    engine::Node* cardRow_ = nullptr;
    float cardScale_ = 1;
    std::array<engine::Sprite*, 3> statusBoxes_{};
    engine::MenuItem* shopButton_ = nullptr;
    engine::Sprite* shopFlash_ = nullptr;
    engine::MenuItem* modeButton_ = nullptr;
    engine::MenuItem* modeSwallow_ = nullptr;   // behind the tutorial button, while it is the only way on
    engine::Armature* finger_ = nullptr;
    engine::Sprite* staminaBoxPicture_ = nullptr;
    engine::LabelAtlas* gemLabel_ = nullptr;
    engine::LabelAtlas* goldLabel_ = nullptr;
    ConsumeScene* consume_ = nullptr;
    engine::Node* popup_ = nullptr;
    engine::Node* popupDim_ = nullptr;
    engine::Menu* modeMenu_ = nullptr;
    bool entered_ = false;
};
