// AssetManifest: what the game's pictures and sprite frames are, declared in small JSON files under
// "manifest/" on the search paths (format in assets/manifest/README.md). All files are merged at start;
// later files add to and override earlier ones (files are read in name order).
// It holds declarations only: no pixels, no textures. Bad entries are logged with file and key and skipped.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

struct FrameDeclaration {
    std::string picture;     // the atlas picture the frame is cut from
    Rect rect;               // in picture pixels, y down from the top-left corner
    bool rotated = false;    // stored turned 90° clockwise
    Vec2 offset;             // of the trimmed piece's centre from the untrimmed centre, y up
    Size originalSize;       // untrimmed size; the rect's size when not given
};

class AssetManifest {
public:
    // No picture of the game is larger; a bigger declared size is a typo that would cost its placeholder
    // gigabytes.
    static constexpr float kLargestSide = 4096;

    static AssetManifest& instance();

    // Reads every "*.json" in each search path's "manifest" folder. Returns the number of files read.
    // Queries load this way on first use when nothing was loaded yet.
    int loadFromSearchPaths();
    bool loadFile(const std::string& fullPath);
    // `source` names the text in log lines.
    bool loadText(const std::string& json, const std::string& source);
    void clear();   // empty, and no longer loaded on first use
    void reset();   // empty, and read from the search paths again on first use

    std::optional<Size> pictureSize(const std::string& path) const;
    const FrameDeclaration* frame(const std::string& frameName) const;
    // The frame names an atlas (the game's ".plist" name) declares; empty when unknown.
    const std::vector<std::string>* atlasFrames(const std::string& atlasName) const;
    std::size_t pictureCount() const { return pictures_.size(); }
    std::size_t frameCount() const { return frames_.size(); }

private:
    void ensureLoaded() const;

    bool loaded_ = false;
    std::map<std::string, Size> pictures_;
    std::map<std::string, FrameDeclaration> frames_;
    std::map<std::string, std::vector<std::string>> atlases_;
};

}  // namespace engine
