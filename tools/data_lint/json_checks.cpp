// Asset description checks: every .json file under the assets directory must parse.
#include "tools/data_lint/data_lint.h"

#include "engine/media/json_syntax.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vk {

void lintAssetDescriptions(const std::string& assetsDir, LintReport& report) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(assetsDir, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".json") {
            files.push_back(it->path());
        }
    }
    if (error) {
        report.problem(assetsDir, 0, 0, "cannot list the asset descriptions: " + error.message());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const std::string name = fs::relative(path, assetsDir).generic_string();
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string text = bytes.str();
        if (const auto error = engine::findJsonSyntaxError(text)) {
            report.problem(name, error->line, error->column, "malformed JSON: " + error->message);
        }
    }
}

}  // namespace vk
