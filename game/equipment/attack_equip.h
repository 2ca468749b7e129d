// AttackEquip: one kind of attack equipment in a battle. On the panel it is an icon with a count that the
// player drags onto the field: exploders and molotovs are thrown, ice, gas cylinders and stop signs are
// dropped onto a lane, arrow rains and lightning strike the whole screen. Dropped by a monster it lies on
// the field until a tap sends it into the panel. The damage itself is the battle's (BattleServices).
#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/scene/touch.h"
#include "game/equipment/equip_tables.h"

#include <functional>
#include <vector>

namespace engine {
class Armature;
class FiniteTimeAction;
class LabelAtlas;
class Sprite;
}  // namespace engine

namespace vk {
class BattleServices;
enum class AfterLanding;
}

// The game's prop kinds, numbered in the order of the prop catalogue (prop_catalogue.cpp).
enum ATTACK_EQUIP_KIND : int {
    EQUIP_EXPLODER = 0,
    EQUIP_MOLOTOV = 1,
    EQUIP_ICE = 2,
    EQUIP_GAS_CYLINDER = 3,
    EQUIP_ARROW_RAIN = 4,
    EQUIP_STOP_SIGN = 5,
    EQUIP_LIGHTNING = 6,
};

// Where the hero's hand throws from, and the part of the screen where a drag lands nothing.
inline constexpr engine::Vec2 EQUIP_THROW_FROM{170, 217};
inline constexpr float EQUIP_PLACE_MIN_X = 265;
inline constexpr const char* EQUIP_COUNT_DIGITS_PATH = "game/number.png";
// A gas cylinder below this height has landed and can be shot.
inline constexpr float GAS_CYLINDER_LANDED_BELOW_Y = 260;

class AttackEquip : public engine::Node {
public:
    static AttackEquip* create(const ATTACK_EQUIP_ICON_INFO& info, vk::BattleServices* scene, bool interactive = true);
    AttackEquip(const ATTACK_EQUIP_ICON_INFO& info, vk::BattleServices* scene, bool interactive);
    bool init() override;

    // The icon and the prop picture of a kind ("" for a number that is no kind of the catalogue).
    static const char* iconPath(int type);
    static const char* propPath(int type);

    int getType() const { return type; }
    int getLevel() const { return level; }
    int getCount() const { return count; }
    bool isNewItem() const { return isNew; }
    bool isEmptyItem() const { return isEmpty; }
    bool isInteractive() const { return interactive; }
    void markNew() { isNew = true; }
    engine::Sprite* getIcon() const { return icon; }
    // Ignores n < 0.
    void updateNum(int n);
    // Adds n, up to the kind's most.
    void addNum(int n);

    // --- Touches (panel items drag, dropped items collect) ---
    void onTouchesBegan(const std::vector<engine::Touch>& touches);
    void onTouchesMoved(const std::vector<engine::Touch>& touches);
    void onTouchesEnded(const std::vector<engine::Touch>& touches);
    void onTouchesCancelled(const std::vector<engine::Touch>& touches);
    // Ends a drag in progress as a cancelled touch would (the run is frozen or sent to the background).
    void cancelDrag();
    bool isDragging() const { return dragging; }

    // --- Placing, throwing and landing (game/equipment/attack_equip_landing.cpp), by the kind's effect ---
    void throwAttackEquip(engine::Vec2 target);
    void placeOnLane(engine::Sprite* prop, engine::Vec2 touch);
    // The lane a placed prop lands on from the touch's height: its drawing order and landing height.
    struct Lane {
        int zOrder;
        int y;
    };
    static Lane landingLane(int type, float touchY);
    void equipDrop2GroundHandler(engine::Sprite* prop);
    // An effect shows an armature on the battle layer: for `lifetime` seconds, or one play when 0.
    engine::Armature* addEffect(const char* name, const char* movement, engine::Vec2 at, float lifetime);
    // A landed prop is no longer the item's to remove: it stays on the field for the effect or the battle.
    void letGo(engine::Sprite* prop);
    // Gas cylinders of this item lying on the ground, oldest first.
    std::vector<engine::RefPtr<engine::Sprite>>& groundCylinders() { return cylinders; }

    // --- Dropped items (game/equipment/attack_equip_pickup.cpp) ---
    void drop2GroundAndJump(engine::Vec2 at);
    void jump();
    void fly2Panel();
    void fly2PanelOver(AttackEquip* target);
    void add2PanelAsNew();
    void equipTimeOutDisappear();

private:
    void postShootMessage(bool enable);
    void takeOneOut(engine::Vec2 at);
    void returnNewestProp();
    void releaseProp(engine::Vec2 at);
    void removeProp(engine::Sprite* prop);
    engine::Sprite* newestProp() const;
    // The kind's effect acts where a prop (null for a whole-screen kind) has landed.
    vk::AfterLanding land(engine::Sprite* prop, engine::Vec2 at);

    int type;
    int count;
    int level;
    bool isEmpty;
    bool isNew = false;
    bool interactive;
    vk::BattleServices* scene;
    engine::Sprite* icon = nullptr;
    engine::LabelAtlas* countLabel = nullptr;
    // Props taken out by a drag and not landed yet, oldest first.
    std::vector<engine::RefPtr<engine::Sprite>> props;
    std::vector<engine::RefPtr<engine::Sprite>> cylinders;
    int landZOrder = 0;
    bool dragging = false;
    bool takeOnMove = false;
    bool moved = false;
    bool propInHand = false;   // the newest prop follows the finger
    int dragTouchId = -1;
    bool collecting = false;
};
