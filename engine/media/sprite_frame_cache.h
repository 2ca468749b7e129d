// SpriteFrameCache: sprite frames by name. Atlases (the game's ".plist" names) are declared in the asset
// manifest; adding one makes frames of its picture. A frame asked for by name before its atlas was added
// is still found through the manifest, since a designer expects a declared frame to show.
// When the atlas picture is missing each frame becomes its own placeholder labelled with the frame name;
// an unknown frame name logs once and yields a small placeholder frame.
#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "engine/media/sprite_frame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Returns false (with a log line) when the manifest does not declare the atlas.
    bool addSpriteFramesWithFile(const std::string& atlasName);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null only when the name is neither cached nor declared.
    SpriteFrame* spriteFrameByName(const std::string& name);
    // Never null: the frame, or a logged placeholder.
    SpriteFrame* spriteFrameOrPlaceholder(const std::string& name);
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }

    void removeSpriteFramesFromFile(const std::string& atlasName);
    void removeSpriteFrames();
    // Those nobody but the cache holds; a declared one is made again when next asked for.
    void removeUnusedSpriteFrames();

    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    SpriteFrame* frameFromDeclaration(const std::string& name);

    std::unordered_map<std::string, SpriteFrame*> frames_;   // retained
    std::set<std::string> reportedMissing_;
};

}  // namespace engine
