// InputRecorder: writes a run's inputs as an input script (host/common/input_script.h) while it is played,
// headed by what a replay needs to give the same log: the seed, the clock's start, the host arguments
// and the profile values the run started from; "end" closes it with the run's length.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "host/common/input_script.h"

namespace host {

class InputRecorder {
public:
    InputRecorder() = default;
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // False (with the reason in `error`) when the file cannot be written.
    bool open(const std::string& path, std::string& error);
    void writeStart(long seed, long long clockStart, const std::vector<std::string>& args);
    void writeProfile(const std::vector<std::string>& settings);
    void write(const ScriptedInput& input);
    void finish(double endSeconds);

private:
    void line(const std::string& text);

    std::FILE* file_ = nullptr;
    std::string path_;
};

}  // namespace host
