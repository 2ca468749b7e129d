#include "game/scenes/loading_tips.h"

#include <cstdio>
#include <set>

#include "engine/base/log.h"
#include "engine/base/string_dictionary.h"

namespace {

// The file is read for each loading screen; each of its problems is logged once a run.
void logOnce(const engine::DataProblem& problem) {
    static std::set<std::string> logged;
    if (logged.insert(engine::formatDataProblem(problem)).second) engine::logDataProblem(problem);
}

}  // namespace

std::string loadingTip(bool chinese, int index) {
    if (index < 0 || index >= LOADING_TIP_COUNT) index = 0;
    if (chinese) {
        char key[16];
        std::snprintf(key, sizeof key, "chinese%d", index + 1);
        if (auto text = engine::StringDictionary::fromFile(LOADING_TIPS_FILE, logOnce).text(key); text && !text->empty()) {
            return *text;
        }
        engine::log("Loading: no tip \"%s\" in %s; showing the English one", key, LOADING_TIPS_FILE);
    }
    return ENGLISH_LOADING_TIPS[static_cast<std::size_t>(index)];
}
