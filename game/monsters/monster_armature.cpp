/*
 * Supplies the armature a monster is drawn with: the real one when its description is known and it
 * can be created, otherwise a box skeleton put together in memory. The box and an optional named
 * bone are chosen by kind and turned into armature data, which is then kept under the armature's
 * name for the life of the process. That data is shared and constant, while a call makes a new
 * armature from it.
 */
#include "game/monsters/monster_armature.h"

#include "engine/base/data_problem.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/media/armature.h"
#include "engine/media/armature_data.h"
#include "engine/media/armature_data_cache.h"
#include "game/monsters/monster_constants.h"
#include "game/monsters/monster_table.h"

#include <memory>
#include <unordered_map>

namespace vk {
namespace {

struct PlaceholderShape {
    engine::Rect body;
    const char* extraBone;   // the bone other parts look up on this kind, or null
};

// Boxes in the armature's space, the origin at the feet (at the middle for flying kinds).
PlaceholderShape shapeFor(MONSTER_TYPE kind) {
    // A kind outside the table gets a null info, so the flag tests below never index past its end.
    const MONSTER_INFO* info = isMonsterType(kind) ? &monsterInfo[static_cast<std::size_t>(kind)] : nullptr;
    // The eagle and the boars come before the general flag tests, which would give them a box
    // without the bone looked up on them.
    if (kind == MONSTER_EAGLE) return {{-50, -30, 100, 60}, "Layer1"};
    if (kind == MONSTER_WILD_BOAR || kind == MONSTER_WILD_BOAR_2) return {{-55, 0, 110, 80}, "Layer3"};
    if (info && info->isBoss) return {{-80, 0, 160, 200}, nullptr};
    if (info && info->isFlying) return {{-45, -30, 90, 60}, nullptr};
    return {{-40, 0, 80, 100}, nullptr};
}

engine::MovementData movement(const char* name, float seconds, bool loop) {
    engine::MovementData m;
    m.name = name;
    m.duration = seconds;
    // The cast drops a part frame, so the count can fall just short of the duration.
    m.frameCount = static_cast<int>(seconds * engine::kArmatureFramesPerSecond);
    m.loop = loop;
    return m;
}

std::shared_ptr<const engine::ArmatureData> buildPlaceholder(const std::string& name, MONSTER_TYPE kind) {
    const PlaceholderShape shape = shapeFor(kind);
    auto data = std::make_shared<engine::ArmatureData>();
    data->name = name;
    engine::BoneData body;
    body.name = "body";
    body.box = shape.body;
    // Bottom middle of the box: (0, 0) for a ground kind, (0, -30) for a flying one.
    body.pivot = {shape.body.midX(), shape.body.minY()};
    data->bones.push_back(body);
    if (shape.extraBone) {
        engine::BoneData extra;
        extra.name = shape.extraBone;
        extra.parent = body.name;
        extra.parentIndex = 0;
        // Inset by 10 on each side: the eagle's 100 by 60 box gives an 80 by 40 bone at (-40,
        // -20).
        extra.box = {shape.body.minX() + 10, shape.body.minY() + 10, shape.body.size.width - 20,
                     shape.body.size.height - 20};
        extra.pivot = body.pivot;
        extra.z = 1;
        data->bones.push_back(extra);
    }
    data->restBounds = shape.body;
    data->movements.push_back(movement("walk", PLACEHOLDER_LOOP_SECONDS, true));
    data->movements.push_back(movement("attack", PLACEHOLDER_ATTACK_SECONDS, false));
    // None of these loop, since callers wait for their end; wildBoarAttack builds the names
    // attack1 to attack4 from its kind.
    for (const char* once : {"howl", "down", "underBossCall", "die", "attack1", "attack2", "attack3", "attack4"}) {
        data->movements.push_back(movement(once, PLACEHOLDER_ONCE_SECONDS, false));
    }
    return data;
}

}  // namespace

engine::Armature* createMonsterArmature(const std::string& armatureName, MONSTER_TYPE kind) {
    // One placeholder per name for the process, so a missing asset is reported once, not per monster.
    static std::unordered_map<std::string, std::shared_ptr<const engine::ArmatureData>> placeholders;
    const bool described = engine::ArmatureDataCache::instance().hasArmatureData(armatureName) ||
                           engine::Files::instance().exists(engine::ArmatureDataCache::descriptionPathFor(armatureName));
    if (described) {
        if (engine::Armature* real = engine::Armature::create(armatureName)) return real;
    }
    // The key is the name alone, so the kind that asks first settles the box for any other kind
    // sharing that name.
    auto known = placeholders.find(armatureName);
    if (known == placeholders.end()) {
        engine::log("monster: kind %d: armature %s could not be loaded; a placeholder stands in", kind,
                    engine::quotedData(armatureName).c_str());
        known = placeholders.emplace(armatureName, buildPlaceholder(armatureName, kind)).first;
    }
    return engine::Armature::createWithData(known->second);
}

}  // namespace vk
