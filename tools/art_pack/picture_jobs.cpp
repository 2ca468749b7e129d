/*
 * Collects the pictures to draw by merging the manifest and the armature files into one map keyed
 * by picture path, and reads the boss names from a table. The manifest goes first, because a bone
 * supplies a picture's size only where no earlier entry has done so. Files that do not hold a JSON
 * object are reported in the problems list and treated as empty, while unusable entries inside a
 * good file are passed over silently.
 */
#include "tools/art_pack/picture_jobs.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace art {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::vector<fs::path> jsonFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json") out.push_back(it->path());
    }
    // Directory order is unspecified, and later files override earlier ones, so sorting keeps the
    // result repeatable. A missing directory sets ec and yields an empty list.
    std::sort(out.begin(), out.end());
    return out;
}

Json readJson(const fs::path& path, std::vector<std::string>& problems) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The last argument makes a syntax error return a discarded value instead of throwing. A file
    // that cannot be opened gives empty text and ends up on the same path.
    Json doc = Json::parse(bytes.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problems.push_back(path.string() + ": not a JSON object, skipped");
        return Json::object();
    }
    return doc;
}

// Whole pixels for a side given in design pixels: at least 1, at most the engine's largest side.
int side(double value) { return std::clamp(static_cast<int>(std::ceil(value - 1e-6)), 1, 4096); }

// The array must have exactly count numbers. On false, out may be partly written or untouched, so
// callers may read it only after true.
bool numbers(const Json& entry, const char* key, std::size_t count, double* out) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_array() || it->size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!(*it)[i].is_number()) return false;
        out[i] = (*it)[i].get<double>();
    }
    return true;
}

// An absent key and a value of another type both give an empty string, which callers treat as not
// declared.
std::string stringOf(const Json& entry, const char* key) {
    const auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

struct Collected {
    std::map<std::string, PictureJob> pictures;
    std::map<std::string, FrameJob> frames;                  // by frame name (global, later wins)
    std::map<std::string, std::string> framePicture;         // frame name → atlas picture
};

// A frame's own "picture" takes precedence over the atlas's. A repeated frame name replaces the
// entries in both maps together, so the frame ends up in one picture only.
void addFrames(Collected& c, const Json& frames, const std::string& atlasPicture) {
    if (!frames.is_object()) return;
    for (const auto& [name, entry] : frames.items()) {
        if (!entry.is_object()) continue;
        const std::string own = stringOf(entry, "picture");
        const std::string picture = own.empty() ? atlasPicture : own;
        double rect[4];
        if (picture.empty() || !numbers(entry, "rect", 4, rect) || rect[2] <= 0 || rect[3] <= 0) continue;
        const auto rotated = entry.find("rotated");
        // The position is cut to whole pixels and the size rounded up: a rect of [10.7, 4.2, 31.5,
        // 20] becomes 10, 4, 32, 20.
        c.frames[name] = {name, static_cast<int>(rect[0]), static_cast<int>(rect[1]), side(rect[2]), side(rect[3]),
                          rotated != entry.end() && rotated->is_boolean() && rotated->get<bool>()};
        c.framePicture[name] = picture;
    }
}

void readManifest(const fs::path& dir, Collected& c, std::vector<std::string>& problems) {
    for (const fs::path& file : jsonFiles(dir)) {
        const Json doc = readJson(file, problems);
        if (const auto pictures = doc.find("pictures"); pictures != doc.end() && pictures->is_object()) {
            for (const auto& [path, entry] : pictures->items()) {
                double size[2];
                if (!entry.is_object() || !numbers(entry, "size", 2, size) || size[0] <= 0 || size[1] <= 0) continue;
                PictureJob& job = c.pictures[path];
                job.path = path;
                // side subtracts a tiny amount before rounding up, so 64.2 becomes 65 but
                // 64.0000001 stays 64.
                job.width = side(size[0]);
                job.height = side(size[1]);
                job.glyphs = stringOf(entry, "glyphs");
                job.words = stringOf(entry, "words");
            }
        }
        // Frames outside an atlas have no picture to fall back on, so those without their own are
        // dropped.
        if (const auto frames = doc.find("frames"); frames != doc.end()) addFrames(c, *frames, "");
        if (const auto atlases = doc.find("atlases"); atlases != doc.end() && atlases->is_object()) {
            for (const auto& [name, entry] : atlases->items()) {
                if (!entry.is_object()) continue;
                if (const auto frames = entry.find("frames"); frames != entry.end()) {
                    addFrames(c, *frames, stringOf(entry, "picture"));
                }
            }
        }
    }
    // Atlas pictures: declared ones keep their size, the others are as large as their frames reach.
    for (const auto& [name, frame] : c.frames) {
        const std::string& picture = c.framePicture[name];
        PictureJob& job = c.pictures[picture];
        // A job just created by the lookup still has an empty path, so this must be read before
        // the path is set. Sizes also grow for declared pictures when a frame reaches past the
        // edge: a width of 128 with a frame at x = 120, 16 wide, becomes 136.
        const bool declared = !job.path.empty();
        job.path = picture;
        const int w = frame.w, h = frame.h;   // as stored
        if (!declared || job.width < frame.x + w) job.width = std::max(job.width, frame.x + w);
        if (!declared || job.height < frame.y + h) job.height = std::max(job.height, frame.y + h);
        job.frames.push_back(frame);
    }
}

void readArmatures(const fs::path& dir, Collected& c, std::vector<std::string>& problems) {
    for (const fs::path& file : jsonFiles(dir)) {
        const Json doc = readJson(file, problems);
        const auto bones = doc.find("bones");
        if (bones == doc.end() || !bones->is_array()) continue;
        const std::string armature = file.stem().string();
        for (const Json& bone : *bones) {
            double box[4];
            const std::string name = bone.is_object() ? stringOf(bone, "name") : std::string();
            if (name.empty() || !numbers(bone, "box", 4, box) || !(box[2] > 0 && box[3] > 0)) continue;
            std::string display = stringOf(bone, "display");
            if (display.empty()) display = defaultBonePicture(armature, name);
            PictureJob& job = c.pictures[display];
            // A size from the manifest, or from an earlier bone with the same display, is kept.
            // The armature and bone names below are overwritten each time, so the last bone
            // sharing a picture is the one recorded.
            if (job.path.empty()) {
                job.path = display;
                job.width = side(box[2]);
                job.height = side(box[3]);
            }
            job.armature = armature;
            job.bone = name;
        }
    }
}

// The armature names of the rows whose "is_boss" cell is 1.
std::set<std::string> readBosses(const fs::path& table) {
    std::ifstream in(table);
    std::string line;
    std::set<std::string> bosses;
    // Columns are located by header name, so their order is free; -1 marks one not found and ends
    // the reading at the first data row.
    int bossCol = -1, armatureCol = -1;
    for (bool header = true; std::getline(in, line); header = false) {
        // Without this, a file with Windows line ends would carry the '\r' in its last cell, and
        // neither a header nor a "1" there would match.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        if (header) {
            for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
                if (cells[i] == "is_boss") bossCol = i;
                if (cells[i] == "armature") armatureCol = i;
            }
            continue;
        }
        if (bossCol < 0 || armatureCol < 0) break;
        // The size test comes first because a row can have fewer cells than the header; getline
        // also yields no cell after a trailing comma.
        if (static_cast<int>(cells.size()) > std::max(bossCol, armatureCol) && cells[bossCol] == "1") {
            bosses.insert(cells[armatureCol]);
        }
    }
    return bosses;
}

}  // namespace

std::string defaultBonePicture(const std::string& armature, const std::string& bone) {
    return "armatures/" + armature + "/" + bone + ".png";
}

PackInputs readPackInputs(const std::string& assetsDir) {
    PackInputs inputs;
    Collected c;
    readManifest(fs::path(assetsDir) / "manifest", c, inputs.problems);
    readArmatures(fs::path(assetsDir) / "armatures", c, inputs.problems);
    // The map iterates in key order, which gives the list its path order with each path once. The
    // jobs are moved out, so c must not be used for pictures afterwards.
    for (auto& [path, job] : c.pictures) inputs.pictures.push_back(std::move(job));
    inputs.bosses = readBosses(fs::path(assetsDir) / "Data" / "Monsters.csv");
    return inputs;
}

}  // namespace art
