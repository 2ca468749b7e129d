// ShopScene: where the player spends gold between runs. Three pages side by side (guns, props, defences),
// turned by the tabs or by dragging the page; the gold display; the first-visit hint; a price that flies
// up from each purchase. Gun cards are dragged onto the armed slots, prop cards onto the battle slots; a
// tap on a slot icon takes it out, a drag onto the other slot swaps. Every purchase goes through Shop,
// which writes it to the profile at once, so leaving needs no saving.
#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/layer.h"
#include "game/economy/shop.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Armature;
class Label;
class LabelAtlas;
class Menu;
class Scene;
class Sprite;
struct Touch;
}  // namespace engine

class ConsumeScene;
class VkMenuItemImage;

// A buy button with its price written on it.
struct ShopButton {
    VkMenuItemImage* item = nullptr;
    engine::LabelAtlas* price = nullptr;
};

class ShopScene : public engine::Layer {
public:
    static constexpr int kLayerTag = 4321;

    static ShopScene* create() { return engine::createObject<ShopScene>(); }
    static engine::Scene* createScene();
    bool init() override;
    void onEnter() override;
    void update(float dt) override;

    const vk::ShopStock& stock() const { return shop_.stock(); }
    int currentPage() const { return page_; }
    void showPage(int page, bool animated = true);
    bool hintShown() const { return guideFinger_ != nullptr; }
    // The pages have stopped sliding, so what shows is where it stays.
    bool pagesSettled() const { return pages_->numberOfRunningActions() == 0; }
    // The two allowance layers: the stamina clock (whose dialogs open over the shop) and the stamina bar.
    ConsumeScene* staminaClock() const { return staminaTimer_; }
    ConsumeScene* staminaBar() const { return staminaBar_; }

    // Where a player finds things, in world coordinates, for the autoplay and for tests.
    engine::Vec2 tabPosition(int page) const;
    engine::Vec2 gunCardPosition(int gun) const;
    engine::Vec2 propCardPosition(int prop) const;
    engine::Vec2 armedSlotPosition(int slot) const;
    engine::Vec2 propSlotPosition(int slot) const;
    engine::Node* levelSelectionButton() const { return levelButton_; }
    engine::Node* homeButton() const { return homeButton_; }
    struct GunButtons {
        ShopButton unlock, upgrade, ammunition;
    };
    struct PropButtons {
        ShopButton unlock, item, upgrade;
        VkMenuItemImage* checkbox = nullptr;
    };
    struct DefenceButtons {
        ShopButton unlock, upgrade;
    };
    const GunButtons& gunButtons(int gun) const { return gunCards_[gun].buttons; }
    const PropButtons& propButtons(int prop) const { return propCards_[prop].buttons; }
    const DefenceButtons& defenceButtons(int defence) const { return defenceCards_[defence].buttons; }
    engine::LabelAtlas* goldLabel() const { return goldLabel_; }
    // What a gun card says of its bullets, and the notice under an armed slot whose gun has none.
    const engine::Label* gunCardAmmunition(int gun) const { return gunCards_[gun].ammunition; }
    const engine::Label* armedSlotEmptyNotice(int slot) const { return armedEmpty_[static_cast<std::size_t>(slot)]; }

    // Exits.
    void homeCloseCallback();
    void chooseCloseCallback();

private:
    struct GunCard {
        engine::Node* root = nullptr;
        engine::Sprite* lock = nullptr;
        std::vector<engine::Sprite*> marks;
        engine::Label* ammunition = nullptr;
        engine::Label* badge = nullptr;
        engine::Sprite* maxLevel = nullptr;
        engine::Sprite* ammunitionFull = nullptr;
        GunButtons buttons;
    };
    struct PropCard {
        engine::Node* root = nullptr;
        engine::Sprite* lock = nullptr;
        std::vector<engine::Sprite*> marks;
        engine::Label* count = nullptr;
        engine::Sprite* maxLevel = nullptr;
        PropButtons buttons;
    };
    struct DefenceCard {
        engine::Node* root = nullptr;
        engine::Sprite* lock = nullptr;
        std::vector<engine::Sprite*> marks;
        engine::Sprite* maxLevel = nullptr;
        DefenceButtons buttons;
    };
    enum class DragSource { None, Page, GunCard, ArmedSlot, PropCard, PropSlot };
    struct Drag {
        DragSource source = DragSource::None;
        int index = -1;
        engine::Vec2 start;
        float pagesStartX = 0;
        bool moved = false;
        engine::Sprite* ghost = nullptr;
    };

    void addConsumeLayers();
    void buttonFun();
    void goldCreate();
    void teachShop();
    engine::Node* addPage(int page);
    void weaponID(engine::Node* page);
    void boomID(engine::Node* page);
    void defenseID(engine::Node* page);
    void listeningFun();

    // Refreshing what the cards, slots and gold show after any change.
    void refresh();
    void weaBulletVisite();
    void refreshProps();
    void refreshDefences();
    void goldVisite();

    // One purchase: refused while a dialog is open or once a purchase was made this frame.
    void buy(const std::function<vk::Purchase(vk::ShopStock&)>& rule, const ShopButton& button, int boughtSound);
    void rearrange(const std::function<bool(vk::ShopStock&)>& rule, int sound);
    void layOut(engine::Size visible);
    void consumptionFlutterRun(int price, engine::Vec2 at);
    void refusalFlutterRun(const std::string& why, engine::Vec2 at);

    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void dropGunCard(int gun, engine::Vec2 at);
    void dropArmedSlot(int slot, engine::Vec2 at, bool moved);
    void dropPropCard(int prop, engine::Vec2 at);
    void dropPropSlot(int slot, engine::Vec2 at, bool moved);
    void endPageDrag(const Drag& drag, engine::Vec2 at);
    void startGhost(const char* picture);
    std::optional<int> armedSlotAt(engine::Vec2 world) const;
    bool inArmedArea(engine::Vec2 world) const;
    std::optional<int> propSlotAt(engine::Vec2 world) const;
    bool inPropSlotArea(engine::Vec2 world) const;
    int cardAt(const std::vector<engine::Node*>& cards, engine::Vec2 world) const;
    bool dialogShown() const;

    vk::Shop shop_;
    engine::Size visible_;
    engine::Sprite* background_ = nullptr;
    // Placed from the screen's centre (the armed and battle slots and their titles).
    std::vector<engine::Node*> centred_;
    int page_ = 1;
    bool boughtThisFrame_ = false;
    engine::Node* pages_ = nullptr;
    std::array<engine::Node*, 3> pageNodes_{};
    std::array<VkMenuItemImage*, 3> tabs_{};
    engine::Node* homeButton_ = nullptr;
    engine::Node* levelButton_ = nullptr;
    engine::LabelAtlas* goldLabel_ = nullptr;
    engine::Armature* guideFinger_ = nullptr;
    ConsumeScene* staminaTimer_ = nullptr;
    ConsumeScene* staminaBar_ = nullptr;
    std::array<GunCard, GUN_TYPE_COUNT> gunCards_{};
    std::array<engine::Sprite*, vk::ARMED_SLOT_COUNT> armedIcons_{};
    std::array<engine::Label*, vk::ARMED_SLOT_COUNT> armedEmpty_{};   // "no bullets" under an empty armed gun
    std::array<PropCard, vk::PROP_KIND_COUNT> propCards_{};
    std::array<engine::Sprite*, vk::PROP_SLOT_COUNT> propSlotIcons_{};
    std::array<DefenceCard, vk::DEFENCE_KIND_COUNT> defenceCards_{};
    Drag drag_;
};
