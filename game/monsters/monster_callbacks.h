// Callbacks that other nodes (the monster's armature and its actions) hold on to a monster. They hold it
// weakly: an armature can outlive its monster by a frame, and then the call does nothing.
#pragma once

#include "engine/media/armature.h"
#include "engine/scene/ref.h"
#include "game/monsters/monster.h"

#include <string>

namespace vk {

template <class Handler>
engine::Armature::MovementEventCallback monsterEvent(Monster* monster, Handler handler) {
    return [weak = engine::WeakRef<Monster>(monster), handler](engine::Armature* armature,
                                                             engine::MovementEventType event,
                                                             const std::string& movement) {
        if (Monster* self = weak.get()) (self->*handler)(armature, event, movement);
    };
}

template <class Handler>
auto monsterCall(Monster* monster, Handler handler) {
    return [weak = engine::WeakRef<Monster>(monster), handler] {
        if (Monster* self = weak.get()) (self->*handler)();
    };
}

}  // namespace vk
