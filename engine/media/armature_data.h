// ArmatureData: one skeletal animation as a designer describes it in assets/armatures/<name>.json (format
// in assets/armatures/README.md): bones with parent, box, pivot and an optional picture, and named
// movements with per-bone key frames. Parsing is pure (no engine state, no logging), so it may run on a
// worker thread; whoever parses logs the returned notes. It knows nothing of nodes, time or drawing.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

// Movements are authored on a 60 frames per second timeline.
constexpr float kArmatureFramesPerSecond = 60;

struct BoneData {
    std::string name;
    std::string parent;      // empty: hangs from the armature itself
    Rect box;                // at rest, in the armature's space (its origin sits at the node's anchor)
    Vec2 pivot;              // in the armature's space: the point the bone turns and scales about
    std::string display;     // picture stretched over the box; empty: a labelled placeholder
    int z = 0;               // drawing order among the bones (ties: order of the list)
    int parentIndex = -1;    // index into ArmatureData::bones, -1 for none
};

// A bone's pose relative to its rest pose: moved by offset, turned about the pivot, scaled about it.
struct BoneKeyFrame {
    int frame = 0;
    Vec2 offset;
    float rotation = 0;      // degrees, clockwise
    float scaleX = 1;
    float scaleY = 1;
    float opacity = 255;
};

struct MovementData {
    std::string name;
    int frameCount = 0;
    float duration = 0;      // seconds at speed scale 1
    bool loop = false;
    std::map<int, std::vector<BoneKeyFrame>> tracks;   // bone index → key frames in frame order

    // The speed the editor would play it at: 1 when duration is frameCount / 60.
    float speedScale() const;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;   // parents come before their children
    std::vector<MovementData> movements;
    Rect restBounds;               // union of the rest boxes

    const MovementData* movement(const std::string& movementName) const;
    int boneIndex(const std::string& boneName) const;   // -1 when unknown
};

struct ArmatureParseResult {
    std::shared_ptr<const ArmatureData> data;   // null when the description is unusable
    std::vector<std::string> notes;             // one line per problem, naming source and key
};

// `source` names the text in notes (for example "armatures/Bee.json").
ArmatureParseResult parseArmatureData(const std::string& name, const std::string& json, const std::string& source);

}  // namespace engine
