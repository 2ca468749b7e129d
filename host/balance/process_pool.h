// Runs many commands as child processes, a fixed number at a time, and collects what each printed on
// standard output. Arguments go to the program as they are: no shell ever reads them.
#pragma once

#include <string>
#include <vector>

namespace balance {

struct ProcessOutcome {
    int exitCode = -1;      // -1 when the process could not start or was killed by a signal
    std::string output;     // standard output; standard error is discarded
};

// Outcome i belongs to command i. `jobs` below 1 means one per core.
std::vector<ProcessOutcome> runProcesses(const std::vector<std::vector<std::string>>& commands, int jobs);

}  // namespace balance
