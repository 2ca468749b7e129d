// Which pictures the pack holds, read from the game's own descriptions: each picture of the asset
// manifest at its declared size, each atlas picture with the frames cut from it, and each bone of each
// armature at its box's size (its declared display, or the default one the engine looks for).
#pragma once

#include <set>
#include <string>
#include <vector>

namespace art {

struct FrameJob {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;   // as stored in the atlas picture
    bool rotated = false;             // stored turned 90° clockwise
};

struct PictureJob {
    std::string path;                 // relative to the pack, as the game names it
    int width = 0, height = 0;
    std::string glyphs;               // the characters of a digit picture's equal cells, when declared
    std::string words;                // the words a picture shows, when declared
    std::string armature, bone;       // set for a bone picture
    std::vector<FrameJob> frames;     // set for an atlas picture
};

struct PackInputs {
    std::vector<PictureJob> pictures;   // in path order, each path once
    std::set<std::string> bosses;       // armature names of the boss rows of the monster table
    std::vector<std::string> problems;  // unreadable files, skipped
};

PackInputs readPackInputs(const std::string& assetsDir);

// The picture the engine shows for a bone without a declared display.
std::string defaultBonePicture(const std::string& armature, const std::string& bone);

}  // namespace art
