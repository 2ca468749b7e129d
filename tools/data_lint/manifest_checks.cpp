// Picture and layout checks: every picture the manifest declares has a usable size, every sprite frame a
// usable rectangle, every picture or frame a layout names is declared, and the battle's layout holds the
// widgets the battle finds. The engine skips a bad declaration at run time, draws an undeclared picture as
// a small box and the battle goes on without a missing widget, so the lint says so before the game runs.
#include "tools/data_lint/data_lint.h"

#include "engine/media/asset_manifest.h"
#include "engine/media/json_syntax.h"
#include "engine/media/ui_layout.h"
#include "game/battle/battle_constants.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

namespace vk {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct JsonFile {
    std::string name;   // relative to the assets directory
    std::string text;
    Json doc;
};

// The well-formed JSON files of one assets folder, in name order; malformed ones are the syntax check's.
std::vector<JsonFile> jsonFilesIn(const std::string& assetsDir, const char* folder) {
    std::vector<fs::path> paths;
    std::error_code error;
    for (fs::directory_iterator it(fs::path(assetsDir) / folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".json") paths.push_back(it->path());
    }
    std::sort(paths.begin(), paths.end());
    std::vector<JsonFile> files;
    for (const fs::path& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        JsonFile file{fs::relative(path, assetsDir).generic_string(), bytes.str(), {}};
        if (engine::findJsonSyntaxError(file.text)) continue;
        file.doc = Json::parse(file.text, nullptr, false);
        files.push_back(std::move(file));
    }
    return files;
}

// Line and column (from 1) of the character at `at`.
std::pair<int, int> lineAndColumn(const std::string& text, std::size_t at) {
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    const std::size_t lineStart = text.rfind('\n', at);
    const int column = static_cast<int>(at - (lineStart == std::string::npos ? 0 : lineStart + 1)) + 1;
    return {line, column};
}

// Line and column (from 1) of the first place the text names `key` as a JSON string; 0, 0 when it does not.
std::pair<int, int> placeOf(const std::string& text, const std::string& key) {
    const std::size_t at = text.find(Json(key).dump());
    if (at == std::string::npos) return {0, 0};
    return lineAndColumn(text, at);
}

void problemAt(LintReport& report, const JsonFile& file, const std::string& key, const std::string& message) {
    const auto [line, column] = placeOf(file.text, key);
    report.problem(file.name, line, column, message);
}

// `count` numbers, the last two (the sides) above 0 and at most the engine's largest side.
bool hasSides(const Json& entry, const char* member, std::size_t count) {
    const auto it = entry.find(member);
    if (it == entry.end() || !it->is_array() || it->size() != count) return false;
    for (const Json& number : *it) {
        if (!number.is_number()) return false;
    }
    for (std::size_t i = count - 2; i < count; ++i) {
        const double side = (*it)[i].get<double>();
        if (!(side > 0 && side <= engine::AssetManifest::kLargestSide)) return false;
    }
    return true;
}

struct Declared {
    std::set<std::string> pictures;
    std::set<std::string> frames;
};

void checkFrames(LintReport& report, const JsonFile& file, const Json& frames, bool atlasHasPicture,
                 Declared& declared) {
    if (!frames.is_object()) return;
    for (const auto& [name, entry] : frames.items()) {
        const bool ownPicture = entry.is_object() && entry.contains("picture") && entry["picture"].is_string();
        if (!entry.is_object() || !(atlasHasPicture || ownPicture) || !hasSides(entry, "rect", 4)) {
            problemAt(report, file, name,
                      "frame " + quoted(name) +
                          " needs a picture and \"rect\": [x, y, w, h] with sides above 0 and at most 4096");
            continue;
        }
        declared.frames.insert(name);
        if (ownPicture) declared.pictures.insert(entry["picture"].get<std::string>());
    }
}

Declared checkManifest(const std::string& assetsDir, LintReport& report) {
    Declared declared;
    for (const JsonFile& file : jsonFilesIn(assetsDir, "manifest")) {
        if (const auto pictures = file.doc.find("pictures"); pictures != file.doc.end() && pictures->is_object()) {
            for (const auto& [path, entry] : pictures->items()) {
                if (!entry.is_object() || !hasSides(entry, "size", 2)) {
                    problemAt(report, file, path,
                              "picture " + quoted(path) + " needs \"size\": [w, h] with sides above 0 and at most 4096");
                    continue;
                }
                declared.pictures.insert(path);
            }
        }
        if (const auto frames = file.doc.find("frames"); frames != file.doc.end()) {
            checkFrames(report, file, *frames, false, declared);
        }
        if (const auto atlases = file.doc.find("atlases"); atlases != file.doc.end() && atlases->is_object()) {
            for (const auto& [atlas, entry] : atlases->items()) {
                const bool hasPicture = entry.is_object() && entry.contains("picture") && entry["picture"].is_string();
                if (hasPicture) declared.pictures.insert(entry["picture"].get<std::string>());
                if (entry.is_object() && entry.contains("frames")) {
                    checkFrames(report, file, entry["frames"], hasPicture, declared);
                }
            }
        }
    }
    return declared;
}

bool allNumbersWithin(const Json& value, double lo, double hi) {
    const auto within = [&](const Json& v) { return v.is_number() && v.get<double>() >= lo && v.get<double>() <= hi; };
    if (!value.is_array()) return within(value);
    return std::all_of(value.begin(), value.end(), within);
}

// The layout loader's bounds: a value beyond them gets its default in the game.
void checkLayoutBounds(LintReport& report, const JsonFile& file, const Json& widget) {
    const std::string name = widget.value("name", std::string());
    for (const char* member : {"size", "cell"}) {
        const auto it = widget.find(member);
        if (it != widget.end() && it->is_array() && !allNumbersWithin(*it, 0, engine::UiLayout::kLargestSide)) {
            problemAt(report, file, name,
                      "widget " + quoted(name) + ": \"" + member + "\" sides must be from 0 to 4096");
        }
    }
    const auto scale = widget.find("scale");
    if (scale != widget.end() && !allNumbersWithin(*scale, -engine::UiLayout::kMostScale, engine::UiLayout::kMostScale)) {
        problemAt(report, file, name, "widget " + quoted(name) + ": \"scale\" must be from -8 to 8");
    }
}

void checkLayoutWidget(LintReport& report, const JsonFile& file, const Json& widget, const Declared& declared) {
    if (!widget.is_object()) return;
    checkLayoutBounds(report, file, widget);
    for (const char* member : {"picture", "pressed", "disabled"}) {
        const auto it = widget.find(member);
        if (it != widget.end() && it->is_string() && !it->get<std::string>().empty() &&
            !declared.pictures.count(it->get<std::string>())) {
            problemAt(report, file, it->get<std::string>(),
                      "picture " + quoted(it->get<std::string>()) + " is not declared in the manifest");
        }
    }
    if (const auto it = widget.find("frame"); it != widget.end() && it->is_string() &&
                                              !declared.frames.count(it->get<std::string>())) {
        problemAt(report, file, it->get<std::string>(),
                  "sprite frame " + quoted(it->get<std::string>()) + " is not declared in the manifest");
    }
    if (const auto children = widget.find("children"); children != widget.end() && children->is_array()) {
        for (const Json& child : *children) checkLayoutWidget(report, file, child, declared);
    }
}

// The widget of `tree` (itself or below) whose member `key` equals `value`; null when there is none.
const Json* findWidget(const Json& tree, const char* key, const Json& value) {
    if (!tree.is_object()) return nullptr;
    if (const auto it = tree.find(key); it != tree.end() && *it == value) return &tree;
    if (const auto children = tree.find("children"); children != tree.end() && children->is_array()) {
        for (const Json& child : *children) {
            if (const Json* found = findWidget(child, key, value)) return found;
        }
    }
    return nullptr;
}

// Line and column (from 1) of the member giving `tag`; 0, 0 when the text has none.
std::pair<int, int> placeOfTag(const std::string& text, int tag) {
    const std::regex member("\"tag\"\\s*:\\s*" + std::to_string(tag) + "(?![0-9.])");
    std::smatch match;
    if (!std::regex_search(text, match, member)) return {0, 0};
    return lineAndColumn(text, static_cast<std::size_t>(match.position(0)));
}

void checkBattleLayout(LintReport& report, const JsonFile& file) {
    for (const LayoutNeed& need : BATTLE_LAYOUT_NEEDS) {
        const Json* tagged = findWidget(file.doc, "tag", need.tag);
        if (!tagged) {
            report.problem(file.name, 0, 0, "no widget has tag " + std::to_string(need.tag) + ", which the battle finds");
        } else if (need.name && !findWidget(*tagged, "name", need.name)) {
            const auto [line, column] = placeOfTag(file.text, need.tag);
            report.problem(file.name, line, column, "no widget named \"" + std::string(need.name) + "\" below tag " +
                                               std::to_string(need.tag) + ", which the battle finds");
        }
    }
}

}  // namespace

void lintPictures(const std::string& assetsDir, LintReport& report) {
    const Declared declared = checkManifest(assetsDir, report);
    bool battleLayoutSeen = false;
    for (const JsonFile& file : jsonFilesIn(assetsDir, "publish")) {
        checkLayoutWidget(report, file, file.doc, declared);
        if (file.name == STUDIO_SCENE_PATH) {
            checkBattleLayout(report, file);
            battleLayoutSeen = true;
        }
    }
    if (!battleLayoutSeen) report.problem(STUDIO_SCENE_PATH, 0, 0, "the battle's layout is missing or malformed");
}

}  // namespace vk
