// Readable failure messages for the geometry values the action tests compare.
#pragma once

#include <ostream>

#include "engine/scene/geometry.h"

namespace engine {

inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }

}  // namespace engine
