#include "host/balance/result_line.h"

#include <cstdlib>
#include <sstream>

namespace balance {

double RunResult::field(const std::string& name) const {
    const auto it = fields.find(name);
    return it == fields.end() ? 0 : it->second;
}

std::optional<RunResult> parseResultLine(const std::string& output) {
    std::optional<RunResult> last;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("result: ", 0) != 0) continue;
        std::istringstream words(line.substr(8));
        RunResult r;
        if (!(words >> r.outcome) || (r.outcome != "won" && r.outcome != "lost" && r.outcome != "unfinished"))
            continue;
        bool wellFormed = true;
        for (std::string word; words >> word;) {
            const auto eq = word.find('=');
            if (eq == std::string::npos || eq == 0) {
                wellFormed = false;
                break;
            }
            const std::string text = word.substr(eq + 1);
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            if (text.empty() || !end || *end != '\0') {
                wellFormed = false;
                break;
            }
            r.fields[word.substr(0, eq)] = value;
        }
        if (wellFormed) last = r;
    }
    return last;
}

}  // namespace balance
