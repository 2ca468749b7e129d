// Asset description checks: every .json file under the assets directory must parse, and every armature
// description must be one the game's armature loader takes without a note.
#include "tools/data_lint/data_lint.h"

#include "engine/media/armature_data.h"
#include "engine/media/json_syntax.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vk {
namespace {

// Every note of the loader becomes a problem, so a description that it accepts with a note still
// fails the lint.
void checkArmature(const std::string& file, const std::string& armature, const std::string& text,
                   LintReport& report) {
    const engine::ArmatureParseResult parsed = engine::parseArmatureData(armature, text, file);
    const std::string prefix = "Armature " + file + ": ";
    for (const std::string& note : parsed.notes) {
        // The report prints the file name itself, so the note's own prefix is cut. Notes carry no
        // position here, hence row and column 0.
        report.problem(file, 0, 0, note.rfind(prefix, 0) == 0 ? note.substr(prefix.size()) : note);
    }
}

}  // namespace

void lintAssetDescriptions(const std::string& assetsDir, LintReport& report) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(assetsDir, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".json") {
            files.push_back(it->path());
        }
    }
    // A failed listing is a problem in itself; the files found before it are still checked.
    if (error) {
        report.problem(assetsDir, 0, 0, "cannot list the asset descriptions: " + error.message());
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const std::string name = fs::relative(path, assetsDir).generic_string();
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string text = bytes.str();
        // Syntax goes first, so the armature loader is given only well-formed text.
        if (const auto error = engine::findJsonSyntaxError(text)) {
            report.problem(name, error->line, error->column, "malformed JSON: " + error->message);
        } else if (path.parent_path().filename() == "armatures") {
            // Only files directly in a folder named "armatures" get here, and the file's stem
            // serves as the armature name: "armatures/hero.json" is parsed as "hero".
            checkArmature(name, path.stem().string(), text, report);
        }
    }
}

}  // namespace vk
