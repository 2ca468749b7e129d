// The panel node: its loadout per run mode, its slots, freezing with the run, and the arrow rains.
#include "game/equipment/attack_equip_panel.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/director.h"
#include "engine/scene/notification_center.h"
#include "game/economy/profile_limits.h"
#include "game/economy/run_loadout.h"
#include "game/equipment/attack_equip.h"
#include "game/equipment/battle_services.h"
#include "game/guns/gun.h"

#include <algorithm>
#include <cstddef>

namespace {

// startArrowRain and dpsArrow must use the same key, or the timer could not be stopped.
constexpr const char* ARROW_TIMER_KEY = "dpsArrow";
constexpr int SLOTS_PER_ROW = 4;
constexpr engine::Vec2 SLOT_STEP{-100, -85};
constexpr float FIRST_SLOT_FROM_RIGHT = 124;
constexpr float FIRST_SLOT_Y = 630;
// An endless loadout gets a share of each kind's most, the stop sign never, and loses two kinds at random.
constexpr int ENDLESS_KINDS_DROPPED = 2;
constexpr int ENDLESS_TOP_TIER = 2;
constexpr int TEACH_COUNT = 5;
constexpr std::array<int, 4> TEACH_KINDS = {EQUIP_EXPLODER, EQUIP_GAS_CYLINDER, EQUIP_ARROW_RAIN, EQUIP_STOP_SIGN};

int levelRowOf(const vk::RunLoadout& run, int type) { return std::max(run.propLevel(type) - 1, 0); }

}  // namespace

void AttackEquipPanel::initNormalAttackEquipInfo(const vk::RunLoadout& run, std::vector<ATTACK_EQUIP_ICON_INFO>& list) {
    for (int slot = 0; slot < vk::PROP_SLOT_COUNT; ++slot) {
        const int type = run.propSlots[static_cast<std::size_t>(slot)];
        if (type < 0) continue;
        // Two slots naming one kind would bring its stored count twice and write it back twice.
        if (std::any_of(list.begin(), list.end(), [type](const ATTACK_EQUIP_ICON_INFO& e) { return e.type == type; })) {
            engine::log("equipment: prop slot %d names kind %d a second time; it comes once", slot + 1, type);
            continue;
        }
        const auto count = static_cast<unsigned>(run.propCount(type));
        list.push_back({type, count, levelRowOf(run, type), count == 0});
    }
}

void AttackEquipPanel::initTeachAttackEquipInfo(std::vector<ATTACK_EQUIP_ICON_INFO>& list) {
    for (int type : TEACH_KINDS) list.push_back({type, TEACH_COUNT, 0, false});
}

void AttackEquipPanel::initEndlessAttackEquipInfo(int difficulty, const vk::RunLoadout& run,
                                                  std::vector<ATTACK_EQUIP_ICON_INFO>& list) {
    const int tier = std::clamp(difficulty, 0, static_cast<int>(endlessEquipsCapacity.size()) - 1);
    const float share = endlessEquipsCapacity[static_cast<std::size_t>(tier)];
    std::vector<ATTACK_EQUIP_ICON_INFO> entries;
    for (int type = EQUIP_EXPLODER; type <= EQUIP_ARROW_RAIN; ++type) {
        const auto count = static_cast<unsigned>(share * static_cast<float>(prop_num_max_n[static_cast<std::size_t>(type)]));
        entries.push_back({type, count, 0, false});
    }
    const unsigned lightning = tier == ENDLESS_TOP_TIER ? static_cast<unsigned>(prop_num_max_n[EQUIP_LIGHTNING]) : 1;
    entries.push_back({EQUIP_LIGHTNING, lightning, 0, false});
    for (int k = 0; k < ENDLESS_KINDS_DROPPED; ++k) {
        entries.erase(entries.begin() + engine::Random::below(static_cast<int>(entries.size())));
    }
    for (ATTACK_EQUIP_ICON_INFO& entry : entries) entry.level = levelRowOf(run, entry.type);
    list.insert(list.end(), entries.begin(), entries.end());
}

bool AttackEquipPanel::initdefenseEquipInfo(const vk::RunLoadout& run, std::vector<DEFENSE_EQUIP_INFO>& list) {
    bool plate = false;
    for (int type = 0; type < vk::DEFENCE_KIND_COUNT; ++type) {
        const int level = run.defenceLevel(type);
        if (level <= 0) continue;
        list.push_back({type, level});
        plate = plate || type == 1;
    }
    return plate;
}

AttackEquipPanel* AttackEquipPanel::create(const std::vector<ATTACK_EQUIP_ICON_INFO>& list, vk::BattleServices* scene) {
    return engine::createObject<AttackEquipPanel>(list, scene);
}

AttackEquipPanel::AttackEquipPanel(std::vector<ATTACK_EQUIP_ICON_INFO> list, vk::BattleServices* scene)
    : loadout(std::move(list)), scene(scene) {}

bool AttackEquipPanel::init() {
    if (!scene) return false;
    for (const ATTACK_EQUIP_ICON_INFO& entry : loadout) {
        if (AttackEquip* item = AttackEquip::create(entry, scene, true)) addOneEquip(item);
    }
    // The panel stands from the right edge: after a resize its items move with it.
    engine::NotificationCenter::instance().addObserver(
        this, engine::Director::kVisibleSizeChanged, [this, width = engine::Director::instance().visibleSize().width](engine::Ref*) mutable {
            const float now = engine::Director::instance().visibleSize().width;
            for (const auto& item : items) item->setPositionX(item->positionX() + now - width);
            width = now;
        });
    return true;
}

engine::Vec2 AttackEquipPanel::getAttackEquipStartPos() {
    return {engine::Director::instance().visibleSize().width - FIRST_SLOT_FROM_RIGHT, FIRST_SLOT_Y};
}

// Slots fill leftwards, then downwards. Slot 5 is column 1, row 1: on a screen 1024 wide the start
// is (900, 630), so it sits at (800, 545).
engine::Vec2 AttackEquipPanel::slotPosition(int n) {
    const auto column = static_cast<float>(n % SLOTS_PER_ROW);
    const auto row = static_cast<float>(n / SLOTS_PER_ROW);
    return getAttackEquipStartPos() + engine::Vec2{SLOT_STEP.x * column, SLOT_STEP.y * row};
}

engine::Vec2 AttackEquipPanel::getNextEquipPos() const { return slotPosition(static_cast<int>(items.size())); }

void AttackEquipPanel::addOneEquip(AttackEquip* item) {
    if (!item) return;
    // The position must be set before the item is stored, since getNextEquipPos counts the stored
    // items. Callers add an item once; a second call would give it another slot.
    item->setPosition(getNextEquipPos());
    if (item->parent() != this) {
        // Passing false moves the item to the panel without cleaning up its running actions and
        // timers.
        item->removeFromParentAndCleanup(false);
        addChild(item);
    }
    items.emplace_back(item);
}

AttackEquip* AttackEquipPanel::itemOfType(int type) const {
    for (const engine::RefPtr<AttackEquip>& item : items) {
        if (item->getType() == type) return item.get();
    }
    return nullptr;
}

void AttackEquipPanel::cancelDrags() {
    for (const engine::RefPtr<AttackEquip>& item : items) item->cancelDrag();
}

// Drags end first, so no prop is left in hand while the items are frozen. Pausing the panel itself
// holds the rain timer.
void AttackEquipPanel::pausePanel() {
    cancelDrags();
    for (const engine::RefPtr<AttackEquip>& item : items) item->pause();
    pause();
}

void AttackEquipPanel::resumePanel() {
    resume();
    for (const engine::RefPtr<AttackEquip>& item : items) item->resume();
}

// Each rain gets its own tick counter, while one timer serves them all. A rain lasts 10 ticks of
// 0.2 seconds, about 2 seconds.
void AttackEquipPanel::startArrowRain(int tickDamage) {
    arrowTimes.push_back(ARROW_TICKS);
    arrowTickDamage = tickDamage;
    schedule([this](float dt) { dpsArrow(dt); }, ARROW_TICK_SECONDS, ARROW_TIMER_KEY);
}

// The timer ends itself: the call after the last rain has run out finds the list empty and
// unschedules. A run that has ended drops the remaining ticks without striking.
void AttackEquipPanel::dpsArrow(float) {
    if (arrowTimes.empty() || scene->runEnded()) {
        arrowTimes.clear();
        unschedule(ARROW_TIMER_KEY);
        return;
    }
    const engine::Size screen = engine::Director::instance().visibleSize();
    const engine::Rect all{0, 0, screen.width, 768};
    // Rains overlap by striking once each per tick, so two in progress hit twice. strikeArea must
    // not lead back into startArrowRain, as growing the vector would invalidate this loop.
    for (int& ticks : arrowTimes) {
        if (ticks <= 0) continue;
        scene->strikeArea(all, {}, arrowTickDamage, false);
        ticks -= 1;
    }
    // Finished rains are removed only after the loop, which keeps its iteration valid.
    std::erase_if(arrowTimes, [](int ticks) { return ticks <= 0; });
}
