/*
 * Turns the JSON text of an armature into an ArmatureData, or into notes that say why it can't be
 * used. parseArmatureData reads the bones first, because tracks and parents name bones that are
 * looked up by index, then the movements, and last bounds the scales, which needs both. Bad
 * entries are skipped or given defaults with a note, so one mistake costs a bone, a key frame or a
 * value rather than the armature. Limits are checked while reading, before numbers are converted
 * to int or used as divisors. The helpers share only the ArmatureData being filled and the Notes
 * list.
 */
#include "engine/media/armature_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

using Json = nlohmann::json;

// What a 1024 x 768 design can use, with room to spare: a bone's box, pivot and key-frame offsets lie
// within a few screens, a box is at most two screens wide, and a bone drawn with its parents' scales is
// at most four times its size. A rotated bone is drawn through a copy of its scaled size, so a larger one
// costs seconds and gigabytes of memory for a frame.
constexpr float kFarthestCoordinate = 4096;
constexpr float kLargestBoneSide = 2048;
// Applied to each key frame as it is read and again to the product along a chain of parents. It
// limits the magnitude only: a negative scale stays negative.
constexpr float kMostScale = 4;
// Shorter than one frame, a movement would be over before it is seen, and the rates made from it overflow.
constexpr float kShortestDuration = 1 / kArmatureFramesPerSecond;
// Bounds a movement's frame count and also its duration in seconds. A float holds every whole
// number up to this one exactly, so the whole-number test and the conversion to int lose nothing.
constexpr float kMostFrames = 1000000;
// Keeps z well inside int, because converting a float that int can't hold is undefined behaviour.
constexpr float kMostZ = 1000000;

// Collects problems as text instead of logging them, which keeps parsing free of engine state. It
// holds references to the result's list and to the source name, so both must outlive it.
class Notes {
public:
    Notes(std::vector<std::string>& out, const std::string& source) : out_(out), source_(source) {}

    // The hidden this argument counts as the first, so the format is argument 2 and its values
    // start at 3; the compiler then checks each call's arguments against its format.
    void add(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        // A message longer than 511 characters is cut by vsnprintf. The prefix with the source is
        // joined on afterwards and doesn't count towards that.
        char text[512];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        out_.push_back("Armature " + source_ + ": " + text);
    }

private:
    std::vector<std::string>& out_;
    const std::string& source_;
};

// False for a missing key, a value that isn't a number and one too large for a float, such as
// 1e300. In that last case out has already been overwritten, so callers that read straight into a
// field must set their default again on false.
bool readNumber(const Json& object, const char* key, float& out) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return false;
    out = it->get<float>();
    return std::isfinite(out);
}

// All or nothing in its answer but not in its writes: on false, the first elements of out may be
// filled and the rest untouched, so callers use the array only after true. The length must match
// exactly; [1, 2, 3] is refused where two numbers are wanted.
bool readNumbers(const Json& object, const char* key, float* out, std::size_t count) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array() || it->size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        const Json& v = (*it)[i];
        if (!v.is_number()) return false;
        out[i] = v.get<float>();
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

// A missing key and a value of another type both give an empty string, so callers can't tell them
// apart and a wrong type gets no note of its own.
std::string readString(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool hasKey(const Json& object, const char* key) { return object.find(key) != object.end(); }

// Present but of the wrong shape: worth a note, then the default.
void noteBadOptional(const Json& object, const char* key, bool ok, const std::string& where, Notes& notes,
                     const char* expected) {
    // An absent key is normal for an optional value and stays silent. A key that is present with
    // null counts as the wrong shape and is noted.
    if (!ok && hasKey(object, key)) notes.add("%s: \"%s\" must be %s; using the default", where.c_str(), key, expected);
}

// Appends the usable bones in list order. Indexes into data.bones are stored in parentIndex and in
// the tracks, so bones must not be reordered or removed afterwards.
void readBones(const Json& root, ArmatureData& data, Notes& notes) {
    const auto list = root.find("bones");
    if (list == root.end() || !list->is_array()) {
        notes.add("\"bones\" must be a list");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        const std::string where = "bone " + std::to_string(i);
        if (!entry.is_object()) {
            notes.add("%s is not an object; skipped", where.c_str());
            continue;
        }
        BoneData bone;
        bone.name = readString(entry, "name");
        if (bone.name.empty()) {
            notes.add("%s has no \"name\"; skipped", where.c_str());
            continue;
        }
        const std::string named = "bone \"" + bone.name + "\"";
        // Parents and tracks refer to bones by name, so names have to be unique; the first bone
        // listed keeps the name.
        if (data.boneIndex(bone.name) >= 0) {
            notes.add("%s is listed twice; the second is skipped", named.c_str());
            continue;
        }
        float box[4];
        const auto withinReach = [](float v) { return std::fabs(v) <= kFarthestCoordinate; };
        // The order matters: box is uninitialised until readNumbers succeeds, and the short
        // circuit keeps the later tests from reading it before that. A width or height of 0 is
        // accepted.
        if (!readNumbers(entry, "box", box, 4) || box[2] < 0 || box[3] < 0 || box[2] > kLargestBoneSide ||
            box[3] > kLargestBoneSide || !std::all_of(box, box + 4, withinReach)) {
            notes.add("%s: \"box\" must be [x, y, width, height] with sizes from 0 to %.0f and no number beyond "
                      "%.0f; skipped",
                      named.c_str(), kLargestBoneSide, kFarthestCoordinate);
            continue;
        }
        bone.box = Rect{box[0], box[1], box[2], box[3]};
        float pivot[2];
        const bool pivotOk = readNumbers(entry, "pivot", pivot, 2) && std::all_of(pivot, pivot + 2, withinReach);
        noteBadOptional(entry, "pivot", pivotOk, named, notes, "[x, y] within 4096 of the origin");
        // Without a usable pivot the bone turns about the middle of its box: [100, 50, 40, 20]
        // gives (120, 60).
        bone.pivot = pivotOk ? Vec2{pivot[0], pivot[1]} : Vec2{bone.box.midX(), bone.box.midY()};
        bone.parent = readString(entry, "parent");
        if (!bone.parent.empty()) {
            // Only bones already stored can be found, because this one is added at the end of the
            // loop. A parent's index is therefore smaller than its child's, and neither a loop of
            // parents nor a bone that is its own parent can arise. A parent that was skipped for
            // an error counts as not listed.
            bone.parentIndex = data.boneIndex(bone.parent);
            if (bone.parentIndex < 0) {
                notes.add("%s: parent \"%s\" is not listed before it; the bone hangs from the armature",
                          named.c_str(), bone.parent.c_str());
                bone.parent.clear();
            }
        }
        bone.display = readString(entry, "display");
        float z = 0;
        const bool zOk = readNumber(entry, "z", z);
        noteBadOptional(entry, "z", zOk, named, notes, "a number");
        // Clamped first, then the fraction is dropped: 2.9 becomes 2.
        bone.z = zOk ? static_cast<int>(std::clamp(z, -kMostZ, kMostZ)) : 0;
        data.bones.push_back(std::move(bone));
    }
}

// Returns false only when the frame number is unusable, since a key without a place on the
// timeline means nothing. Each other value falls back to the rest pose on its own and the key is
// kept.
bool readKeyFrame(const Json& entry, const std::string& where, int frameCount, BoneKeyFrame& key, Notes& notes) {
    float frame = 0;
    if (!entry.is_object() || !readNumber(entry, "frame", frame) || frame < 0 || frame > frameCount) {
        notes.add("%s needs a \"frame\" from 0 to %d; skipped", where.c_str(), frameCount);
        return false;
    }
    // A fraction is dropped, so 2.7 lands on frame 2. The last valid frame is frameCount itself,
    // not frameCount - 1.
    key.frame = static_cast<int>(frame);
    float offset[2];
    const bool offsetOk = readNumbers(entry, "offset", offset, 2) &&
                          std::all_of(offset, offset + 2, [](float v) { return std::fabs(v) <= kFarthestCoordinate; });
    noteBadOptional(entry, "offset", offsetOk, where, notes, "[x, y] within 4096");
    if (offsetOk) key.offset = {offset[0], offset[1]};
    const bool rotationOk = readNumber(entry, "rotation", key.rotation);
    noteBadOptional(entry, "rotation", rotationOk, where, notes, "a number of degrees");
    // readNumber may have left an infinity in the field when the number was too large for a float,
    // so the default is written again.
    if (!rotationOk) key.rotation = 0;
    float scale[2];
    // Two forms are accepted: [2, -1] sets the axes separately, and a plain 2 sets both. Reading
    // goes through a local array so that a half-read pair never reaches the key; on failure the
    // key keeps its scale of 1.
    if (readNumbers(entry, "scale", scale, 2)) {
        key.scaleX = scale[0];
        key.scaleY = scale[1];
    } else if (readNumber(entry, "scale", scale[0])) {
        key.scaleX = key.scaleY = scale[0];
    } else {
        noteBadOptional(entry, "scale", false, where, notes, "a number or [x, y]");
    }
    if (std::fabs(key.scaleX) > kMostScale || std::fabs(key.scaleY) > kMostScale) {
        notes.add("%s: \"scale\" beyond %.0f is held at %.0f", where.c_str(), kMostScale, kMostScale);
        // A scale of -6 is held at -4, so the bone keeps its mirroring.
        key.scaleX = std::clamp(key.scaleX, -kMostScale, kMostScale);
        key.scaleY = std::clamp(key.scaleY, -kMostScale, kMostScale);
    }
    const bool opacityOk = readNumber(entry, "opacity", key.opacity);
    noteBadOptional(entry, "opacity", opacityOk, where, notes, "a number from 0 to 255");
    // A number outside the range is clamped without a note, 300 to 255; a missing or malformed one
    // means fully opaque.
    key.opacity = opacityOk ? std::clamp(key.opacity, 0.0f, 255.0f) : 255.0f;
    return true;
}

// Fills movement.tracks, keyed by bone index. It needs the complete bone list and
// movement.frameCount, which limits the frame numbers of the keys.
void readTracks(const Json& entry, const ArmatureData& data, const std::string& where, MovementData& movement,
                Notes& notes) {
    const auto tracks = entry.find("tracks");
    if (tracks == entry.end()) return;
    if (!tracks->is_object()) {
        notes.add("%s: \"tracks\" must map bone names to key frame lists; ignored", where.c_str());
        return;
    }
    for (auto it = tracks->begin(); it != tracks->end(); ++it) {
        const int bone = data.boneIndex(it.key());
        const std::string track = where + ", track \"" + it.key() + "\"";
        if (bone < 0) {
            notes.add("%s: no such bone; ignored", track.c_str());
            continue;
        }
        if (!it->is_array()) {
            notes.add("%s must be a list of key frames; ignored", track.c_str());
            continue;
        }
        std::vector<BoneKeyFrame> keys;
        for (std::size_t k = 0; k < it->size(); ++k) {
            BoneKeyFrame key;
            if (readKeyFrame((*it)[k], track + ", key " + std::to_string(k), movement.frameCount, key, notes)) {
                keys.push_back(key);
            }
        }
        // The file may list keys in any order, while MovementData promises frame order. The sort
        // is stable, so keys on the same frame stay in the order they were listed.
        std::stable_sort(keys.begin(), keys.end(),
                         [](const BoneKeyFrame& a, const BoneKeyFrame& b) { return a.frame < b.frame; });
        // A track whose keys were all rejected is left out, so a stored track has at least one
        // key.
        if (!keys.empty()) movement.tracks[bone] = std::move(keys);
    }
}

void readMovements(const Json& root, ArmatureData& data, Notes& notes) {
    const auto list = root.find("movements");
    if (list == root.end() || !list->is_array()) {
        notes.add("\"movements\" must be a list");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        std::string where = "movement " + std::to_string(i);
        if (!entry.is_object()) {
            notes.add("%s is not an object; skipped", where.c_str());
            continue;
        }
        MovementData movement;
        movement.name = readString(entry, "name");
        if (movement.name.empty()) {
            notes.add("%s has no \"name\"; skipped", where.c_str());
            continue;
        }
        where = "movement \"" + movement.name + "\"";
        // Movements are looked up by name and the first match wins, so a second one under the same
        // name could never be reached.
        if (data.movement(movement.name)) {
            notes.add("%s is listed twice; the second is skipped", where.c_str());
            continue;
        }
        float frames = 0;
        // Zero frames are allowed. The range is tested before the conversion to int below.
        if (!readNumber(entry, "frames", frames) || frames < 0 || frames > kMostFrames || frames != std::floor(frames)) {
            notes.add("%s: \"frames\" must be a whole number from 0 to %.0f; skipped", where.c_str(), kMostFrames);
            continue;
        }
        movement.frameCount = static_cast<int>(frames);
        float duration = 0;
        // An explicit 0 is accepted as well as the normal range; speedScale answers 1 for it
        // instead of dividing by zero.
        const bool durationOk = readNumber(entry, "duration", duration) &&
                                (duration == 0 || (duration >= kShortestDuration && duration <= kMostFrames));
        noteBadOptional(entry, "duration", durationOk, where, notes, "0 or seconds from 1/60 to 1000000");
        // By default the movement runs at the authored rate: 30 frames last 0.5 seconds.
        movement.duration = durationOk ? duration : movement.frameCount / kArmatureFramesPerSecond;
        const auto loop = entry.find("loop");
        if (loop != entry.end() && !loop->is_boolean()) notes.add("%s: \"loop\" must be true or false", where.c_str());
        // Anything but a literal true means no loop; a 1 or "true" gets the note above and counts
        // as false.
        movement.loop = loop != entry.end() && loop->is_boolean() && loop->get<bool>();
        // Comes after frameCount is set, because key frames beyond it are refused.
        readTracks(entry, data, where, movement, notes);
        data.movements.push_back(std::move(movement));
    }
}

// A bone's scale multiplies its children's: the product along each chain of bones is held at kMostScale,
// so a chain of moderate scales cannot draw a bone hundreds of times its size.
void boundScaleChains(ArmatureData& data, Notes& notes) {
    // The largest scale each bone reaches on either axis in any movement. It starts at 1, the
    // scale at rest, so a bone that only shrinks doesn't allow its children more than 4.
    std::vector<float> ownMost(data.bones.size(), 1.0f);
    for (const MovementData& movement : data.movements) {
        for (const auto& [bone, keys] : movement.tracks) {
            for (const BoneKeyFrame& key : keys) {
                ownMost[static_cast<std::size_t>(bone)] =
                    std::max({ownMost[static_cast<std::size_t>(bone)], std::fabs(key.scaleX), std::fabs(key.scaleY)});
            }
        }
    }
    std::vector<float> chain(data.bones.size(), 1.0f);
    // One pass is enough because parents come before their children, so chain[parent] is final
    // when a child needs it. With a parent at 2 and a child at 3, the child is allowed 4 / 2 = 2
    // and is held there; its chain becomes 2 * 2 = 4, and its own children are allowed 1. The
    // largest scales are multiplied even if they occur in different movements, so the bound
    // doesn't depend on which movement runs.
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
        const int parent = data.bones[i].parentIndex;
        const float above = parent >= 0 ? chain[static_cast<std::size_t>(parent)] : 1.0f;
        const float allowed = kMostScale / above;   // at least 1: every chain above is held already
        if (ownMost[i] > allowed) {
            notes.add("bone \"%s\": its scale with its parents' exceeds %.0f; held at %.0f", data.bones[i].name.c_str(),
                      kMostScale, kMostScale);
            // Only keys beyond the limit change; smaller scales of the same bone stay as authored,
            // so its scales are cut off rather than reduced in proportion.
            for (MovementData& movement : data.movements) {
                const auto track = movement.tracks.find(static_cast<int>(i));
                if (track == movement.tracks.end()) continue;
                for (BoneKeyFrame& key : track->second) {
                    key.scaleX = std::clamp(key.scaleX, -allowed, allowed);
                    key.scaleY = std::clamp(key.scaleY, -allowed, allowed);
                }
            }
        }
        chain[i] = above * std::min(ownMost[i], allowed);
    }
}

}  // namespace

// Frames divided by the frames that would pass in duration at 60 per second: 30 frames over 1
// second give 30 / 60 = 0.5, half speed. Movements without length or duration give 1, which also
// avoids the division by zero.
float MovementData::speedScale() const {
    if (duration <= 0 || frameCount <= 0) return 1;
    return frameCount / (duration * kArmatureFramesPerSecond);
}

// The pointer refers into the movements vector, so it is valid only as long as this ArmatureData
// lives and the vector isn't changed.
const MovementData* ArmatureData::movement(const std::string& movementName) const {
    for (const MovementData& m : movements) {
        if (m.name == movementName) return &m;
    }
    return nullptr;
}

// A linear, case-sensitive search. While bones are being read it sees only those stored so far,
// which readBones relies on for its parent check.
int ArmatureData::boneIndex(const std::string& boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == boneName) return static_cast<int>(i);
    }
    return -1;
}

ArmatureParseResult parseArmatureData(const std::string& name, const std::string& json, const std::string& source) {
    ArmatureParseResult result;
    Notes notes(result.notes, source);
    // The last argument turns exceptions off: malformed text comes back as a discarded value
    // instead of throwing.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) {
        notes.add("malformed JSON (vk_data_lint shows where); the armature is unusable");
        return result;
    }
    if (!root.is_object()) {
        notes.add("not an armature description (an object with \"bones\" and \"movements\"); the armature is "
                  "unusable");
        return result;
    }
    // Built as a mutable object and handed out as pointer to const at the end. Each early return
    // leaves result.data null and keeps the notes gathered so far.
    auto data = std::make_shared<ArmatureData>();
    data->name = name;
    readBones(root, *data, notes);
    if (data->bones.empty()) {
        notes.add("no usable bone; the armature is unusable");
        return result;
    }
    readMovements(root, *data, notes);
    boundScaleChains(*data, notes);
    // Starts from the first bone's box, not from an empty rectangle, which could pull the origin
    // into the union. The list was checked above to hold at least one bone.
    data->restBounds = data->bones.front().box;
    for (const BoneData& bone : data->bones) data->restBounds = data->restBounds.unionWith(bone.box);
    result.data = std::move(data);
    return result;
}

}  // namespace engine
