// The engine as the fuzz targets need it, set up once per process: a temporary writable directory first
// on the search paths (a file a target writes there replaces the packaged one), the packaged assets
// after it, simulated time, a 1024 x 768 design, a silent audio backend, a store kept in memory and no
// log on stderr. drawFrames() steps the director and draws into an offscreen software surface, so a
// description that makes drawing stall shows as a time-out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {
class Scene;
}

namespace vkfuzz {

void setUpEngine();
const std::string& writableDir();
void writeFile(const std::string& relative, const std::uint8_t* data, std::size_t size);
engine::Scene* freshScene();
void drawFrames(int frames);

}  // namespace vkfuzz
