/*
 * Reads JSON manifests into three tables: picture sizes, frame declarations and, per atlas, the
 * names of its frames. The lookups call ensureLoaded(), which scans the search paths if nothing
 * was loaded yet; each file goes through loadFile() to loadText(), where a bad picture, frame or
 * atlas is logged and left out. Loading adds to the tables, and a repeated picture or frame
 * replaces the earlier one. Loading and clear() set loaded_; reset() makes the next lookup scan
 * again.
 */
#include "engine/media/asset_manifest.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/asset_source.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The array must hold exactly `count` numbers, each within float range. On false, `out` may be
// partly written: [1, 2, "x", 4] leaves 1 and 2 in it.
bool readNumbers(const Json* value, std::size_t count, float* out) {
    if (!value || !value->is_array() || value->size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!(*value)[i].is_number()) return false;
        const double number = (*value)[i].get<double>();
        if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return false;
        out[i] = static_cast<float>(number);
    }
    return true;
}

bool isPictureSide(float side) { return side > 0 && side <= AssetManifest::kLargestSide; }

const Json* member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A picture and a valid rect are required; the other keys fall back to defaults when absent or
// malformed. A frame's own "picture" string wins over the atlas's.
bool readFrame(const std::string& source, const std::string& name, const Json& entry, const std::string& atlasPicture,
               FrameDeclaration& out) {
    if (!entry.is_object()) {
        log("AssetManifest: %s: frame \"%s\" must be an object; skipped", source.c_str(), name.c_str());
        return false;
    }
    out.picture = atlasPicture;
    if (const Json* picture = member(entry, "picture"); picture && picture->is_string()) {
        out.picture = picture->get<std::string>();
    }
    float rect[4];
    if (out.picture.empty() || !readNumbers(member(entry, "rect"), 4, rect) || !isPictureSide(rect[2]) ||
        !isPictureSide(rect[3])) {
        log("AssetManifest: %s: frame \"%s\" needs a picture and \"rect\": [x, y, w, h] with a positive size of at most "
            "%.0f; skipped",
            source.c_str(), name.c_str(), AssetManifest::kLargestSide);
        return false;
    }
    out.rect = Rect{rect[0], rect[1], rect[2], rect[3]};
    const Json* rotated = member(entry, "rotated");
    out.rotated = rotated && rotated->is_boolean() && rotated->get<bool>();
    float pair[2];
    out.offset = readNumbers(member(entry, "offset"), 2, pair) ? Vec2{pair[0], pair[1]} : Vec2{};
    // A rotated frame has its sides swapped: rect [0, 0, 30, 50] yields 50 x 30, which becomes the
    // original size when no valid one is given.
    const Size trimmed = out.rotated ? Size{rect[3], rect[2]} : Size{rect[2], rect[3]};
    out.originalSize = readNumbers(member(entry, "originalSize"), 2, pair) && isPictureSide(pair[0]) &&
                               isPictureSide(pair[1])
                           ? Size{pair[0], pair[1]}
                           : trimmed;
    return true;
}

}  // namespace

AssetManifest& AssetManifest::instance() {
    static AssetManifest manifest;
    return manifest;
}

// Lets the const lookups fill the tables on first use; instance() hands out a non-const object, so
// the cast is valid.
void AssetManifest::ensureLoaded() const {
    if (!loaded_) const_cast<AssetManifest*>(this)->loadFromSearchPaths();
}

void AssetManifest::clear() {
    pictures_.clear();
    frames_.clear();
    atlases_.clear();
    // An emptied manifest counts as loaded, so the next lookup finds nothing instead of scanning.
    loaded_ = true;
}

void AssetManifest::reset() {
    clear();
    // Must follow clear(), which sets the flag.
    loaded_ = false;
}

int AssetManifest::loadFromSearchPaths() {
    // Set before the scan, so search paths without manifests are not scanned again at every
    // lookup.
    loaded_ = true;
    int read = 0;
    for (const std::string& root : Files::instance().searchPaths()) {
        std::error_code ec;
        const std::filesystem::path dir = std::filesystem::path(root) / "manifest";
        if (!std::filesystem::is_directory(dir, ec)) continue;
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            if (entry.path().extension() == ".json") files.push_back(entry.path().string());
        }
        // Directory order is unspecified. Sorting makes the outcome repeatable: if a.json and
        // b.json in one directory declare the same picture, the size from b.json stays.
        std::sort(files.begin(), files.end());
        for (const std::string& file : files) read += loadFile(file) ? 1 : 0;
    }
    return read;
}

bool AssetManifest::loadFile(const std::string& fullPath) {
    loaded_ = true;
    auto text = assets().readAll(fullPath);
    if (!text) {
        log("AssetManifest: cannot read %s", fullPath.c_str());
        return false;
    }
    return loadText(*text, fullPath);
}

bool AssetManifest::loadText(const std::string& text, const std::string& source) {
    loaded_ = true;
    // With exceptions turned off, a syntax error gives a discarded value.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        log("AssetManifest: %s is not a JSON object; ignored", source.c_str());
        return false;
    }
    if (const Json* pictures = member(root, "pictures"); pictures && pictures->is_object()) {
        for (const auto& [path, entry] : pictures->items()) {
            float size[2];
            if (!entry.is_object() || !readNumbers(member(entry, "size"), 2, size) || !isPictureSide(size[0]) ||
                !isPictureSide(size[1])) {
                log("AssetManifest: %s: picture \"%s\" needs \"size\": [w, h] with positive numbers of at most %.0f; skipped",
                    source.c_str(), path.c_str(), AssetManifest::kLargestSide);
                continue;
            }
            pictures_[path] = Size{size[0], size[1]};
        }
    }
    if (const Json* frames = member(root, "frames"); frames && frames->is_object()) {
        // No atlas picture stands behind these frames, so each must name its own.
        for (const auto& [name, entry] : frames->items()) {
            FrameDeclaration frame;
            if (readFrame(source, name, entry, "", frame)) frames_[name] = frame;
        }
    }
    if (const Json* atlases = member(root, "atlases"); atlases && atlases->is_object()) {
        for (const auto& [atlasName, atlas] : atlases->items()) {
            const Json* picture = atlas.is_object() ? member(atlas, "picture") : nullptr;
            const Json* frames = atlas.is_object() ? member(atlas, "frames") : nullptr;
            if (!picture || !picture->is_string() || !frames || !frames->is_object()) {
                log("AssetManifest: %s: atlas \"%s\" needs \"picture\" and \"frames\"; skipped", source.c_str(),
                    atlasName.c_str());
                continue;
            }
            // The list is created even if every frame is then skipped, so atlasFrames() gives an
            // empty list rather than null. A later file with the same atlas name adds to it.
            std::vector<std::string>& names = atlases_[atlasName];
            Rect covered;
            for (const auto& [name, entry] : frames->items()) {
                FrameDeclaration frame;
                if (!readFrame(source, name, entry, picture->get<std::string>(), frame)) continue;
                frames_[name] = frame;
                covered = covered.unionWith(frame.rect);
                if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
            }
            // An atlas picture is declared by its frames: it must at least hold them all.
            const std::string& atlasPicture = picture->get<std::string>();
            // A size already declared wins. Otherwise the far edges are taken, not the union's
            // width and height, because positions count from the picture's corner: a single frame
            // [10, 20, 30, 40] gives 40 x 60.
            if (!names.empty() && !pictures_.count(atlasPicture)) {
                pictures_[atlasPicture] = Size{covered.maxX(), covered.maxY()};
            }
        }
    }
    return true;
}

std::optional<Size> AssetManifest::pictureSize(const std::string& path) const {
    ensureLoaded();
    auto it = pictures_.find(path);
    if (it == pictures_.end()) return std::nullopt;
    return it->second;
}

// The pointer leads into frames_, so it must not be kept across clear() or reset().
const FrameDeclaration* AssetManifest::frame(const std::string& frameName) const {
    ensureLoaded();
    auto it = frames_.find(frameName);
    return it == frames_.end() ? nullptr : &it->second;
}

// Names stand in the order they were first read; the JSON library sorts object keys, so those from
// one file come in key order, not as written.
const std::vector<std::string>* AssetManifest::atlasFrames(const std::string& atlasName) const {
    ensureLoaded();
    auto it = atlases_.find(atlasName);
    return it == atlases_.end() ? nullptr : &it->second;
}

}  // namespace engine
