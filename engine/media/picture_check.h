// Checks downloaded bytes before the game keeps them as a picture: a PNG whose header names a size the
// game can show, and that decodes completely. The size is read from the header first, so a small file
// claiming a huge picture is refused without decoding it.
#pragma once

#include <string>

namespace engine {

struct PictureCheck {
    bool ok = false;
    std::string reason;   // why not, for the log; empty when ok
};

// `largestSide` in pixels.
PictureCheck checkPngBytes(const std::string& bytes, int largestSide = 1024);

}  // namespace engine
