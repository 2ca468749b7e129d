/*
 * Every record passes through line(), which writes and flushes one text line. open() must succeed
 * first: before that, and after finish(), the write calls do nothing. finish() adds the "end" line
 * and closes the file; a recorder destroyed without it leaves a script that has no "end".
 */
#include "host/common/input_recorder.h"


namespace host {

InputRecorder::~InputRecorder() {
    if (file_) std::fclose(file_);
}

bool InputRecorder::open(const std::string& path, std::string& error) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = path + ": cannot be written";
        return false;
    }
    path_ = path;
    line("# Vormak input recording: replay it with  vormak_headless --input " + path);
    return true;
}

void InputRecorder::writeStart(long seed, long long clockStart, const std::vector<std::string>& args) {
    line("seed " + std::to_string(seed));
    line("clock " + std::to_string(clockStart));
    for (const std::string& arg : args) line("arg " + arg);
}

void InputRecorder::writeProfile(const std::vector<std::string>& settings) {
    for (const std::string& setting : settings) line("profile " + setting);
}

void InputRecorder::write(const ScriptedInput& input) { line(formatInput(input)); }

void InputRecorder::finish(double endSeconds) {
    if (!file_) return;
    char text[48];
    std::snprintf(text, sizeof text, "end %.6f", endSeconds);
    line(text);
    std::fclose(file_);
    // Cleared so that the destructor does not close the file a second time, and a second finish()
    // or a late write returns early.
    file_ = nullptr;
    std::fprintf(stderr, "input recorded to %s\n", path_.c_str());
}

void InputRecorder::line(const std::string& text) {
    if (!file_) return;
    std::fputs(text.c_str(), file_);
    std::fputc('\n', file_);
    // Flushed at once: a run that crashes still leaves its inputs for the bug report.
    std::fflush(file_);
}

}  // namespace host
