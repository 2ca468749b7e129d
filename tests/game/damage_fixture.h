// DamageFixture: a campaign battle with its own waves stopped and the field empty, monsters placed by
// hand on the field's list, and lookups of what a hit or an attack leaves on the battle layer.
#pragma once

#include "engine/media/armature.h"
#include "engine/media/label_atlas.h"
#include "game/equipment/battle_services.h"
#include "game/battle/hero.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_constants.h"
#include "tests/game/battle_fixture.h"
#include "tests/game/monster_test_tables.h"

#include <string>
#include <vector>

namespace vktest {

class DamageFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        reloadMonsterTables();
    }

    void TearDown() override {
        held.clear();
        BattleFixture::TearDown();
    }

    GameScene* startQuietBattle(unsigned sceneIdx = 0, unsigned levelIdx = 0) {
        if (!startBattle(sceneIdx, levelIdx)) return nullptr;
        layer().stopAllActions();
        clearField();
        layer().unschedule("addNewWaveMonsters");
        return battle;
    }

    // A monster standing still at (x, y), shown, on the field's list. The test holds it too, so it can
    // still be looked at once it has left the field.
    Monster* place(MONSTER_TYPE kind, int x, int y) {
        Monster* monster = Monster::create(&services(), kind, x, y);
        EXPECT_NE(monster, nullptr);
        if (!monster) return nullptr;
        layer().addChild(monster);
        monster->armature->setVisible(true);
        putOnField(monster);
        held.emplace_back(monster);
        return monster;
    }

    // Children of `parent` that are armatures of that name.
    static int armaturesNamed(const engine::Node* parent, const std::string& name) {
        int count = 0;
        for (const engine::Node* child : parent->children()) {
            const auto* armature = dynamic_cast<const engine::Armature*>(child);
            if (armature && armature->armatureName() == name) ++count;
        }
        return count;
    }

    // Floating numbers on the battle layer with this text (":25" a hit of 25, ";40" a heal of 40).
    int numbersShowing(const std::string& text) const {
        int count = 0;
        for (const engine::Node* child : layer().children()) {
            const auto* label = dynamic_cast<const engine::LabelAtlas*>(child);
            if (label && label->string() == text) ++count;
        }
        return count;
    }

    std::vector<engine::RefPtr<Monster>> held;
};

}  // namespace vktest
