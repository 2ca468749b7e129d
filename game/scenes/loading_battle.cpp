// The battle loader: empties the caches, loads the battle's effect armatures and the armatures of the
// level's monsters, then starts the battle on the second one-second tick after the bar is full.
#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"
#include "engine/media/armature_data_cache.h"
#include "engine/media/progress_timer.h"
#include "engine/scene/director.h"
#include "game/battle/battle_factory.h"
#include "game/common/game_mode.h"
#include "game/common/sound_catalogue.h"
#include "game/common/utils.h"
#include "game/monsters/level_table.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_constants.h"
#include "game/monsters/monster_table.h"
#include "game/scenes/loading.h"

namespace {

// The battle's own armatures after the training dummy, the monsters and the death effects.
constexpr std::array<const char*, 10> BATTLE_EFFECTS = {
    "game/equip/Exploder/Exploder.csb", "game/equip/flame/flame.csb",
    "game/equip/lightningAnimation/lightningAnimation.csb", "game/equip/arrow/arrow.csb",
    "game/equip/gas_cylinder/gas_cylinder.csb", "game/equip/Gas_cylinder_drop/Gas_cylinder_drop.csb",
    "monster/Box/Box.csb", "monster/EggsSpider/EggsSpider.csb",
    "game/smoke_01/smoke_01.ExportJson", "game/smoke_hot/smoke_hot.ExportJson",
};
// Kept apart from the first list because one armature chosen by scene is requested between them.
// The two lists, that armature and the training one make 24 of the 27 in kBattleBaseLoads, which
// leaves 3 for PRELOADED_DEATH_ARMATURES; a change to any list must change that constant.
constexpr std::array<const char*, 12> BATTLE_EFFECTS_AFTER_SMOKE = {
    "game/fly/fly.ExportJson", "game/Firefly/Firefly.ExportJson", "game/Gold/Gold.ExportJson",
    "game/Loading/Loading.ExportJson", "monster/PoisonAttack/PoisonAttack.csb", "monster/fire_ball/fire_ball.csb",
    "monster/ice/ice.ExportJson", "monster/snow_effect/snow_effect.csb", "monster/RockBoom/RockBoom.csb",
    "monster/Banana/Banana.csb", "game/Double/Double.ExportJson", "game/X2Animation/X2Animation.ExportJson",
};

// The companions loaded on a chapter's fifth level and in the endless mode, by the scene argument 1..3.
constexpr std::array<std::array<MONSTER_TYPE, 2>, 3> BOSS_COMPANIONS = {{
    {MONSTER_DRYAD_BOSS, MONSTER_DRYAD_MINION},
    {MONSTER_ROCK_MINION, MONSTER_ROCK_BOSS},
    {MONSTER_ZOMBIE_BOSS, MONSTER_ZOMBIE_MINION},
}};

std::string armatureFile(const std::string& name) { return "monster/" + name + "/" + name + ".csb"; }

}  // namespace

// The caches are emptied before loadingScene fills them with the display's own files. target_
// starts at the fixed 27 and preloadMonsterResources4GameScene adds the level's share.
void Loading::chooselevel(int scene, int level) {
    if (!begin("chooselevel")) return;
    Utils::myRemoveArmatureAndTexture();
    loadingScene();
    targetScene_ = scene;
    targetLevel_ = level;
    target_ = kBattleBaseLoads;
    waitTicks_ = 0;

    loadBattleArmature("monster/training/training.ExportJson");
    preloadMonsterResources4GameScene(scene, level);
    for (const char* name : PRELOADED_DEATH_ARMATURES) loadBattleArmature(armatureFile(name));
    for (const char* file : BATTLE_EFFECTS) loadBattleArmature(file);
    // Outside scene 3 this asks for smoke_hot a second time, which keeps the number of requests
    // the same for every scene.
    loadBattleArmature(scene == 3 ? "game/QINGYAN/QINGYAN.ExportJson" : "game/smoke_hot/smoke_hot.ExportJson");
    for (const char* file : BATTLE_EFFECTS_AFTER_SMOKE) loadBattleArmature(file);
}

void Loading::loadBattleArmature(const std::string& file) {
    engine::ArmatureDataCache::instance().addArmatureFileAsync(file, [this](float) { battleLoadDone(); }, asyncOwner());
}

// A kind outside the table still has to count, because the caller has already added it to target_
// and the battle would otherwise never start.
void Loading::loadMonsterArmature(int kind) {
    if (kind < 0 || kind >= monsterKindCount()) {
        engine::log("Loading: no monster kind %d to preload; counted as loaded", kind);
        // The completion is posted and not called directly, so it arrives later like a real load.
        // The layer may be gone by then, hence the weak reference.
        engine::WeakRef<Loading> self(this);
        engine::MainThreadQueue::instance().post([self] {
            if (Loading* loading = self.get()) loading->battleLoadDone();
        });
        return;
    }
    loadBattleArmature(armatureFile(monsterInfo[static_cast<std::size_t>(kind)].armatureName));
}

// Every request made here is matched by an increase of target_; one without the other would end
// the loading early or leave it hanging.
void Loading::preloadMonsterResources4GameScene(int scene, int level) {
    target_ += 1;
    loadBattleArmature("game/fire/fire.csb");

    if (scene == 0 && level == 0) {
        // Covers the finger's armature and teachMonsters, which must therefore hold two kinds.
        target_ += 3;
        for (MONSTER_TYPE kind : teachMonsters) loadMonsterArmature(kind);
        loadBattleArmature("monster/Guidefinger/Guidefinger.csb");
        return;
    }

    std::vector<MONSTER_TYPE> kinds;
    if (level == -1) {
        // Keeps the table lookups in range: 0 is treated as tier 1, and anything above the last
        // tier as the last.
        const int tier = std::clamp(scene, 1, ENDLESS_TIER_COUNT);
        // Limited to the length of the type list, and a negative count is raised to 0 below, so
        // the copied range is always valid.
        const int drawn = std::min<int>(EndlessMonsters.counts[static_cast<std::size_t>(tier - 1)],
                                        static_cast<int>(EndlessMonsters.types.size()));
        kinds.assign(EndlessMonsters.types.begin(), EndlessMonsters.types.begin() + std::max(drawn, 0));
        // Bosses add up with the tier: tier 2 brings the first two entries of BOSS_ARRAY.
        for (int i = 0; i < tier; ++i) kinds.push_back(BOSS_ARRAY[static_cast<std::size_t>(i)]);
    } else {
        // Turns the 1-based pair into a 0-based index: with five levels a scene, 2-3 gives 1 * 5 +
        // 2 = 7. An index outside the campaign is logged and the loading goes on with no level
        // monsters.
        const int index = (scene - 1) * LEVELS_PER_SCENE + (level - 1);
        if (index < 0 || index >= campaignLevelCount()) {
            engine::log("Loading: level %d-%d does not exist; no monsters preloaded", scene, level);
        } else {
            const int count = Monster::getLevelMonsterTypeCounts(static_cast<unsigned>(index));
            for (int i = 0; i < count; ++i) {
                kinds.push_back(Monster::getLevelMonsterType(static_cast<unsigned>(index), static_cast<unsigned>(i)));
            }
        }
    }
    // Repeated kinds are counted as often as they occur, matching the loop below, which makes one
    // request for each entry.
    target_ += static_cast<int>(kinds.size());
    for (MONSTER_TYPE kind : kinds) {
        loadMonsterArmature(kind);
        // The snake needs a second armature, so it counts twice.
        if (kind == MONSTER_SNAKE) {
            target_ += 1;
            loadBattleArmature(armatureFile("SnakeBlack"));
        }
    }

    // Uses the scene argument as passed, not the clamped tier, so an endless tier above 3 gets no
    // companions.
    const bool bossLevel = level == LEVELS_PER_SCENE || level == -1;
    if (bossLevel && scene >= 1 && scene <= static_cast<int>(BOSS_COMPANIONS.size())) {
        target_ += 2;
        for (MONSTER_TYPE kind : BOSS_COMPANIONS[static_cast<std::size_t>(scene - 1)]) loadMonsterArmature(kind);
    }
}

void Loading::battleLoadDone() {
    // Stops a surplus completion from pushing the bar past 100 percent or scheduling the wait
    // again.
    if (switched_ || count_ >= target_) return;
    ++count_;
    // Unlike in the menu loads, every armature moves the bar. The tutorial waits for 27 + 1 + 3 =
    // 31, so the first completion shows about 3 percent.
    progressBar_->setPercentage(static_cast<float>(count_) / static_cast<float>(target_) * 100.0f);
    if (count_ == target_) schedule([this](float) { battleWaitTick(); }, 1.0f, "battle_wait");
}

// The first tick only counts, so the full bar shows for a moment before the battle starts.
void Loading::battleWaitTick() {
    if (++waitTicks_ < 2) return;
    // Ends the repeating timer, so the battle is started once.
    unschedule("battle_wait");
    switched_ = true;
    engine::log("Loading: chooselevel complete after %d loads; starting %d %d", count_, targetScene_, targetLevel_);
    Utils::playBGM(SOUND_FOLDER_GENERAL, MUSIC_BATTLE);
    startLevel(static_cast<unsigned>(targetScene_), targetLevel_);
}

// Converts the 1-based arguments to the factories' 0-based ones: (2, 3) becomes battleScene(1, 2),
// and (2, -1) becomes endlessBattleScene(1). Any other pair, such as (0, 0) or (2, 0), starts the
// tutorial.
void Loading::startLevel(unsigned scene, int level) {
    engine::Scene* battle = nullptr;
    if (scene != 0 && level > 0) {
        battle = vk::battleScene(scene - 1, static_cast<unsigned>(level - 1));
    } else if (level == -1) {
        battle = vk::endlessBattleScene(static_cast<int>(scene) - 1);
    } else {
        battle = vk::tutorialBattleScene();
    }
    engine::Director::instance().replaceScene(battle);
}
