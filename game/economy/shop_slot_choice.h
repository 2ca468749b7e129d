// Which of a row of slots receives a new item: the slot it was dropped on when that one is free, else the
// first free slot, else the one it was dropped on (or `fallback`) is replaced.
#pragma once

#include <algorithm>
#include <array>
#include <optional>

namespace vk {

template <std::size_t N>
int chooseSlot(const std::array<int, N>& slots, int empty, std::optional<int> dropped, int fallback) {
    const bool droppedOnSlot = dropped && *dropped >= 0 && *dropped < static_cast<int>(N);
    if (droppedOnSlot && slots[*dropped] == empty) return *dropped;
    const auto free = std::find(slots.begin(), slots.end(), empty);
    if (free != slots.end()) return static_cast<int>(free - slots.begin());
    return droppedOnSlot ? *dropped : fallback;
}

}  // namespace vk
