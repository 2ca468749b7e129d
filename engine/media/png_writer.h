// Writes a 32-bit SDL surface as an 8-bit RGBA PNG file. Screenshots are compressed by libdeflate at
// its fastest level without row filters: about eight times faster than zlib's default level, for files
// about a fifth larger.
#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

// False with the reason in `error` when the surface cannot be converted or the file cannot be written.
bool writePng(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace engine
