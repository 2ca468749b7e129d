// Picture coverage. Every picture a bone names is declared in the manifest (or is a file under the
// assets). Given the generated pack, every declared picture, atlas picture and bone picture has a file
// under the assets or in the pack, so nothing the descriptions name draws as a labelled placeholder.
// Bones are read by the game's own armature loader.
#include "tools/data_lint/data_lint.h"

#include "engine/media/armature.h"
#include "engine/media/armature_data.h"
#include "engine/media/json_syntax.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace vk {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// One mention of a picture. The same picture may appear in several entries, since neither
// collector below removes duplicates.
struct NamedPicture {
    std::string picture;
    std::string file;   // the description naming it, relative to the assets
};

// A missing or unreadable directory sets `error`, so the loop never starts and the list comes back
// empty. Directory order is unspecified, and the sort keeps the order of reported problems the
// same from run to run.
std::vector<fs::path> jsonFiles(const fs::path& dir) {
    std::vector<fs::path> paths;
    std::error_code error;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".json") paths.push_back(it->path());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// A file that cannot be opened yields an empty string, which the callers hand to their parsers
// like any other text.
std::string textOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Gathers names from three places in each manifest file: the keys of "pictures", the "picture"
// member of each atlas and of its frames, and that of each top-level frame.
std::vector<NamedPicture> declaredPictures(const std::string& assetsDir) {
    std::vector<NamedPicture> out;
    const auto addPicture = [&out](const Json& entry, const std::string& file) {
        if (const auto it = entry.find("picture"); it != entry.end() && it->is_string()) out.push_back({it->get<std::string>(), file});
    };
    for (const fs::path& path : jsonFiles(fs::path(assetsDir) / "manifest")) {
        const std::string text = textOf(path);
        // A file with a syntax error adds no names. The parse below is told not to throw, and the
        // value it gives on failure is not an object, so the `is_object` test drops that too.
        if (engine::findJsonSyntaxError(text)) continue;
        const Json doc = Json::parse(text, nullptr, false);
        const std::string file = fs::relative(path, assetsDir).generic_string();
        if (!doc.is_object()) continue;
        if (const auto pictures = doc.find("pictures"); pictures != doc.end() && pictures->is_object()) {
            // Here the key itself is the picture's name, so the entry's value is not looked at.
            for (const auto& [name, entry] : pictures->items()) out.push_back({name, file});
        }
        if (const auto atlases = doc.find("atlases"); atlases != doc.end() && atlases->is_object()) {
            for (const auto& [name, atlas] : atlases->items()) {
                if (!atlas.is_object()) continue;
                addPicture(atlas, file);
                // A frame may name a picture of its own besides the one its atlas names, so both
                // are collected.
                if (const auto frames = atlas.find("frames"); frames != atlas.end() && frames->is_object()) {
                    for (const auto& [frame, entry] : frames->items()) if (entry.is_object()) addPicture(entry, file);
                }
            }
        }
        if (const auto frames = doc.find("frames"); frames != doc.end() && frames->is_object()) {
            for (const auto& [frame, entry] : frames->items()) if (entry.is_object()) addPicture(entry, file);
        }
    }
    return out;
}

// The pictures the bones with a box show: their declared display, or the default the engine looks for.
std::vector<NamedPicture> bonePictures(const std::string& assetsDir, bool declaredOnly) {
    std::vector<NamedPicture> out;
    for (const fs::path& path : jsonFiles(fs::path(assetsDir) / "armatures")) {
        const std::string file = fs::relative(path, assetsDir).generic_string();
        const engine::ArmatureParseResult parsed = engine::parseArmatureData(path.stem().string(), textOf(path), file);
        // An armature that does not parse contributes no bones and is not reported here.
        if (!parsed.data) continue;
        for (const engine::BoneData& bone : parsed.data->bones) {
            // A bone needs both a width and a height above 0 to count as showing a picture.
            if (!(bone.box.size.width > 0 && bone.box.size.height > 0)) continue;
            // With `declaredOnly` a bone without a display is passed over; otherwise the default
            // name is listed.
            if (!bone.display.empty()) {
                out.push_back({bone.display, file});
            } else if (!declaredOnly) {
                out.push_back({engine::Armature::defaultBonePicture(parsed.data->name, bone.name), file});
            }
        }
    }
    return out;
}

// An empty `dir` must answer false, because joining it to `name` would look in the current
// directory. The overload taking an error code does not throw, so a path that cannot be examined
// counts as no file.
bool isFileUnder(const std::string& dir, const std::string& name) {
    std::error_code error;
    return !dir.empty() && fs::is_regular_file(fs::path(dir) / name, error);
}

}  // namespace

// Each use is reported, so two bones naming the same undeclared picture give two problems.
void lintBonePictures(const std::string& assetsDir, LintReport& report) {
    std::set<std::string> declared;
    for (const NamedPicture& p : declaredPictures(assetsDir)) declared.insert(p.picture);
    for (const NamedPicture& p : bonePictures(assetsDir, true)) {
        if (!declared.count(p.picture) && !isFileUnder(assetsDir, p.picture)) {
            report.problem(p.file, 0, 0, "bone picture \"" + p.picture + "\" is not declared in the manifest");
        }
    }
}

void lintPack(const std::string& assetsDir, const std::string& packDir, LintReport& report) {
    std::set<std::string> reported;
    // Manifest entries go in before the bones. When both name a missing picture, the problem is
    // therefore reported against the manifest file.
    std::vector<NamedPicture> all = declaredPictures(assetsDir);
    const std::vector<NamedPicture> bones = bonePictures(assetsDir, false);
    all.insert(all.end(), bones.begin(), bones.end());
    for (const NamedPicture& p : all) {
        // The insert comes last on purpose: only names with no file reach it, and it fails for a
        // name already reported. A picture missing from both places is thus reported once, at its
        // first mention.
        if (isFileUnder(assetsDir, p.picture) || isFileUnder(packDir, p.picture) || !reported.insert(p.picture).second) continue;
        report.problem(p.file, 0, 0, "picture \"" + p.picture + "\" has no file under the assets or in the pack " + packDir);
    }
}

}  // namespace vk
