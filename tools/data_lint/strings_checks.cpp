// The texts dictionary: read by the engine's own reader, so the lint reports what the loading screen
// would log, and every tip the screen asks for must be there.
#include "tools/data_lint/data_lint.h"

#include "engine/base/string_dictionary.h"
#include "game/scenes/loading_tips.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vk {

void lintStrings(const std::string& assetsDir, LintReport& report) {
    const std::filesystem::path path = std::filesystem::path(assetsDir) / LOADING_TIPS_FILE;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        report.problem(LOADING_TIPS_FILE, 0, 0, "the file is missing");
        return;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const engine::StringDictionary texts = engine::StringDictionary::fromText(
        bytes.str(), LOADING_TIPS_FILE, [&report](const engine::DataProblem& problem) { report.problems.push_back(problem); });
    for (int tip = 1; tip <= LOADING_TIP_COUNT; ++tip) {
        const std::string key = "chinese" + std::to_string(tip);
        const std::optional<std::string> text = texts.text(key);
        if (!text || text->empty()) {
            report.problem(LOADING_TIPS_FILE, 0, 0, "no text for key \"" + key + "\": the English tip is shown");
        }
    }
}

}  // namespace vk
