/*
 * Turns printf-style calls into finished lines and hands each to detail::writeLine(), which passes
 * it to stderr, the log file and the live captures. The settings, the open file and the capture
 * list sit in one shared state behind one mutex. Formatting happens before the mutex is taken. The
 * mutex is not recursive, so code holding it must not call log().
 */
#include "engine/base/log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

// `file` is null while there is no file output; `path` is kept because rotation needs the name
// again. Captures are borrowed pointers, which each LogCapture adds and removes itself.
struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::string path;
    long size = 0;   // bytes in the file now
    long limit = Log::kDefaultFileLimit;
    bool echo = true;
    std::vector<LogCapture*> captures;
};

// Never destroyed: objects torn down at exit (the settings store, say) may still log.
LogState& state() {
    static LogState* s = new LogState;
    return *s;
}

std::string formatLine(const char* fmt, std::va_list args) {
    char small[512];
    std::va_list again;
    // The first vsnprintf uses up `args`, so a second pass needs its own copy.
    va_copy(again, args);
    const int n = std::vsnprintf(small, sizeof small, fmt, args);
    std::string text;
    if (n < 0) {
        text = fmt;
    } else if (static_cast<std::size_t>(n) < sizeof small) {
        // `n` leaves out the terminating NUL: 511 characters fit the buffer, while 512 take the
        // second pass with room for 513.
        text.assign(small, static_cast<std::size_t>(n));
    } else {
        text.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(text.data(), text.size(), fmt, again);
        text.resize(static_cast<std::size_t>(n));
    }
    va_end(again);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// Under the mutex: the full file becomes "<path>.1" and a new one starts.
void rotate(LogState& s) {
    std::fclose(s.file);
    const std::string old = s.path + ".1";
    std::rename(s.path.c_str(), old.c_str());
    s.file = std::fopen(s.path.c_str(), "w");
    s.size = 0;
}

}  // namespace

void detail::writeLine(const std::string& line, bool toStderr) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (toStderr || s.echo) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (s.file) {
        // A line that would pass the limit goes to a new file: with limit 100 and size 90, 9
        // characters plus newline fit and 10 do not. An empty file is not rotated, so an overlong
        // line is still written.
        if (s.size > 0 && s.size + static_cast<long>(line.size()) + 1 > s.limit) rotate(s);
    }
    // Tested again because rotate() leaves `file` null when the new file cannot be opened.
    if (s.file) {
        std::fprintf(s.file, "%s\n", line.c_str());
        // Flushed per line, so a crash of the process does not lose lines already logged.
        std::fflush(s.file);
        s.size += static_cast<long>(line.size()) + 1;
    }
    for (LogCapture* capture : s.captures) capture->lines_.push_back(line);
}

void log(const char* fmt, ...) {
    std::va_list args;
    va_start(args, fmt);
    const std::string line = formatLine(fmt, args);
    va_end(args);
    detail::writeLine(line, false);
}

void logEvenWhenQuiet(const char* fmt, ...) {
    std::va_list args;
    va_start(args, fmt);
    const std::string line = formatLine(fmt, args);
    va_end(args);
    detail::writeLine(line, true);
}

void Log::setFile(const std::string& path) {
    LogState& s = state();
    std::FILE* opened = nullptr;
    long size = 0;
    if (!path.empty()) {
        opened = std::fopen(path.c_str(), "a");
        if (opened) {
            // Bytes from earlier runs count towards the limit, so the size is taken at the end of
            // the file.
            std::fseek(opened, 0, SEEK_END);
            size = std::ftell(opened);
        }
    }
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.file) std::fclose(s.file);
        s.file = opened;
        s.path = path;
        s.size = size < 0 ? 0 : size;
    }
    // Reported only after the lock is released, since log() takes the same mutex. The previous
    // file is closed by now even when the new one failed to open.
    if (!path.empty() && !opened) {
        log("Log: cannot open log file %s; writing to stderr only", path.c_str());
    }
}

void Log::setFileLimit(long bytes) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Applies from the next line written; nothing is rotated here.
    s.limit = bytes;
}

void Log::setEchoToStderr(bool echo) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.echo = echo;
}

LogCapture::LogCapture() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.captures.push_back(this);
}

LogCapture::~LogCapture() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Once this is done under the lock, no writer can reach the dying object.
    s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

bool LogCapture::contains(const std::string& fragment) const {
    return count(fragment) > 0;
}

// Counts matching lines, not occurrences, under the writers' mutex because other threads may be
// appending.
int LogCapture::count(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(state().mutex);
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    }));
}

}  // namespace engine
