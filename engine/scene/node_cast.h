// nodeCast<T>(node): dynamic_cast<T*>(node) for code that asks it of every node of a scene each frame.
// Whether an object is a T depends on its class alone, so the answer is kept per class (one table per T
// and thread) and the cast itself is made only for the nodes that are one: the same result, without
// walking the class tree for every node that is not.
#pragma once

#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace engine {

template <class T, class N>
T* nodeCast(N* node) {
    if (!node) return nullptr;
    // A few slots chosen by the class's address answer most asks; the table behind them answers the rest.
    struct Slot {
        const std::type_info* type = nullptr;
        bool isOne = false;
    };
    thread_local Slot recent[64];
    thread_local std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(*node);
    Slot& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % 64];
    if (slot.type != type) {
        const auto [entry, added] = known.try_emplace(type, false);
        if (added) entry->second = dynamic_cast<T*>(node) != nullptr;
        slot = {type, entry->second};
    }
    return slot.isOne ? dynamic_cast<T*>(node) : nullptr;
}

}  // namespace engine
