// Log: printf-style lines to stderr and to a log file in the writable directory.
// Depends on nothing else in the engine. Tests capture lines with LogCapture.
// It does not filter by level: every line the game writes is worth reading.
#pragma once

#include <string>
#include <vector>

namespace engine {

namespace detail {
void writeLine(const std::string& line, bool toStderr);   // the one writer behind both calls below
}

// Writes one line (a trailing newline is added when missing).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same, but also on stderr when it is silenced: for what the player must hear of even with --quiet
// (progress that will not be saved).
void logEvenWhenQuiet(const char* format, ...) __attribute__((format(printf, 1, 2)));

class Log {
public:
    // Appends every later line to this file as well; an empty path stops file output. A file that
    // reaches the size limit is renamed to "<path>.1" (replacing the one before) and a new one begun, so
    // the log keeps at most two files' worth.
    static void setFile(const std::string& path);
    static constexpr long kDefaultFileLimit = 2L * 1024 * 1024;
    static void setFileLimit(long bytes);
    // Silences stderr (the headless host's --quiet, noisy tests); the file and captures still get lines.
    static void setEchoToStderr(bool echo);
};

// While alive, records every line written (nested captures each see every line).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;
    int count(const std::string& fragment) const;
    void clear() { lines_.clear(); }

private:
    friend void detail::writeLine(const std::string&, bool);
    std::vector<std::string> lines_;
};

}  // namespace engine
