// Running the built headless host from a test, and reading what it left behind.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace vktest {

struct RunResult {
    int exitCode = -1;
    std::string output;   // standard output and standard error together
};

// `environment` goes before the program, e.g. "TZ=UTC".
inline RunResult runHeadless(const std::string& args, const std::string& environment = "") {
    const std::string command = environment + (environment.empty() ? "" : " ") + std::string(VK_HEADLESS_BIN) +
                                " --quiet --assets " + VK_SOURCE_DIR + "/assets " + args + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline int occurrences(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

}  // namespace vktest
