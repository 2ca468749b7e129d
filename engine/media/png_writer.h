// Writes a 32-bit SDL surface as an 8-bit RGBA PNG file. Screenshots are written at zlib's fastest
// level without row filters: several times faster than the default, and for our flat art no larger.
#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

// False with the reason in `error` when the surface cannot be converted or the file cannot be written.
bool writePng(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace engine
