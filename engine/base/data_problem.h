// DataProblem: one fault found in a data file (a table, a description, a dictionary), named by file, row
// and column, and the one way such faults are written: "file:row:col: message". The loaders and the data
// lint report through the same checks, so the game logs what the lint prints.
#pragma once

#include <functional>
#include <string>

namespace engine {

struct DataProblem {
    std::string file;
    int row = 0;
    int col = 0;
    std::string message;
};

using DataProblemSink = std::function<void(const DataProblem&)>;

// "file:row:col: message"
std::string formatDataProblem(const DataProblem& problem);

// Writes the problem to the log; what a loader passes as its sink.
void logDataProblem(const DataProblem& problem);

// A text from a data file as a message quotes it: in double quotes, control bytes, quotes and backslashes
// escaped, and cut after a short prefix, so a damaged cell cannot flood or garble a log line or report.
std::string quotedData(const std::string& text);

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or code points beyond Unicode).
bool isValidUtf8(const std::string& text);

}  // namespace engine
