/*
 * Reads input scripts into an InputScript and writes single inputs back as script lines.
 * loadInputScript fetches the file's bytes, parseInputScript splits them into lines, and parseLine
 * either adds one line's content to the result or returns what is wrong with it. Reading stops at
 * the first bad line, and the error names the source and line number. formatInput produces the
 * same syntax that parseLine accepts, so what is recorded can be read back.
 */
#include "host/common/input_script.h"

#include "engine/base/data_problem.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace host {
namespace {

constexpr double kLongestSeconds = 1e9;
// Design coordinates; a point far outside the screen is a typing slip.
constexpr double kLargestCoordinate = 100000;

bool readNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // Cleared first because strtod leaves errno alone on success. The isfinite test then refuses
    // "inf" and "nan", which strtod accepts as numbers.
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && errno != ERANGE && std::isfinite(out);
}

// Base 10 only: "010" is ten, and "0x10" is refused because reading stops at the x.
bool readLong(const std::string& text, long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtol(text.c_str(), &end, 10);
    return end && *end == '\0' && errno != ERANGE;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// The rest of the line after its first word, as written.
std::string restAfterFirstWord(const std::string& line) {
    // Relies on the line holding at least one word, which parseLine has checked. Spaces inside the
    // rest survive and those around it go: "arg   --data-dir my dir " gives "--data-dir my dir".
    const auto start = line.find_first_not_of(" \t");
    const auto gap = line.find_first_of(" \t", start);
    if (gap == std::string::npos) return {};
    const auto rest = line.find_first_not_of(" \t", gap);
    if (rest == std::string::npos) return {};
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(rest, last - rest + 1);
}

// Empty when the line is sound; else what is wrong with it.
std::string parseLine(const std::string& raw, InputScript& out) {
    // A '#' starts a comment anywhere on the line, so an arg or profile value cannot contain one.
    // Without a '#', find returns npos and substr keeps the whole line.
    std::string line = raw.substr(0, raw.find('#'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> w = words(line);
    // Blank lines and lines that are only a comment are sound and add nothing.
    if (w.empty()) return {};
    if (w[0] == "seed") {
        long seed = 0;
        if (w.size() != 2 || !readLong(w[1], seed)) return "\"seed\" takes one whole number";
        // A repeated seed, clock or end line replaces the earlier value, while arg and profile
        // lines add up in file order.
        out.seed = seed;
        return {};
    }
    if (w[0] == "clock") {
        long start = 0;
        if (w.size() != 2 || !readLong(w[1], start) || start < 0) return "\"clock\" takes the start in Unix seconds";
        out.clockStart = start;
        return {};
    }
    if (w[0] == "end") {
        double end = 0;
        if (w.size() != 2 || !readNumber(w[1], end) || end < 0 || end > kLongestSeconds) {
            return "\"end\" takes a time in seconds";
        }
        out.endSeconds = end;
        return {};
    }
    if (w[0] == "arg") {
        const std::string arg = restAfterFirstWord(line);
        if (arg.empty()) return "\"arg\" takes one host argument";
        out.args.push_back(arg);
        return {};
    }
    if (w[0] == "profile") {
        const std::string setting = restAfterFirstWord(line);
        // The search for '=' has to come first: it fails on an empty setting, so front() is not
        // reached on an empty string. "KEY=" with nothing after it passes.
        if (setting.find('=') == std::string::npos || setting.front() == '=') return "\"profile\" takes KEY=VALUE";
        out.profile.push_back(setting);
        return {};
    }

    ScriptedInput input;
    // Any line that did not start with one of the words above must start with a time.
    if (!readNumber(w[0], input.atSeconds) || input.atSeconds < 0 || input.atSeconds > kLongestSeconds) {
        return engine::quotedData(w[0]) + " is not a time in seconds (0 or more)";
    }
    // Equal times are allowed, so several inputs can share a moment and keep their order in the
    // file. Going back is refused, which leaves the list sorted by time.
    if (!out.inputs.empty() && input.atSeconds < out.inputs.back().atSeconds) return "the time goes back";
    if (w.size() < 2) return "a time needs an input: down X Y, move X Y, up or key NAME";
    const std::string& what = w[1];
    if (what == "down" || what == "move") {
        double x = 0, y = 0;
        if (w.size() != 4 || !readNumber(w[2], x) || !readNumber(w[3], y) || std::abs(x) > kLargestCoordinate ||
            std::abs(y) > kLargestCoordinate) {
            return engine::quotedData(what) + " takes the point X Y in design coordinates";
        }
        input.kind = what == "down" ? ScriptedInput::Kind::Down : ScriptedInput::Kind::Move;
        input.at = {static_cast<float>(x), static_cast<float>(y)};
    } else if (what == "up") {
        double x = 0, y = 0;
        input.kind = ScriptedInput::Kind::Up;
        // Set from the word count before the check, which uses it to decide whether there are
        // coordinates to read. For a bare "up" the point stays 0, 0 and hasPoint is false, so
        // readers must test the flag before using the point.
        input.hasPoint = w.size() == 4;
        if ((w.size() != 2 && w.size() != 4) ||
            (input.hasPoint && (!readNumber(w[2], x) || !readNumber(w[3], y) || std::abs(x) > kLargestCoordinate ||
                                std::abs(y) > kLargestCoordinate))) {
            return "\"up\" takes nothing more, or where the finger left: X Y";
        }
        input.at = {static_cast<float>(x), static_cast<float>(y)};
    } else if (what == "loaded") {
        long loads = 0;
        // Read as a signed number so that a minus sign can be refused; converted straight to
        // unsigned, -1 would become a huge count.
        if (w.size() != 3 || !readLong(w[2], loads) || loads < 0) return "\"loaded\" takes how many loads, 0 or more";
        input.kind = ScriptedInput::Kind::Loaded;
        input.loads = static_cast<std::uint64_t>(loads);
    } else if (what == "key") {
        if (w.size() != 3 || !isScriptKey(w[2])) return "\"key\" takes one of escape, f12, v";
        input.kind = ScriptedInput::Kind::Key;
        input.key = w[2];
    } else {
        return "unknown input " + engine::quotedData(what) + ": down X Y, move X Y, up or key NAME";
    }
    // Reached only when the whole line was sound, so a bad line leaves no half-filled input
    // behind.
    out.inputs.push_back(input);
    return {};
}

}  // namespace

// The error text for "key" in parseLine lists these names again, so a new key has to be added in
// both places.
bool isScriptKey(const std::string& name) { return name == "escape" || name == "f12" || name == "v"; }

bool parseInputScript(const std::string& text, const std::string& name, InputScript& out, std::string& error) {
    // Starts from an empty script so nothing from an earlier parse remains. After a failure, out
    // still holds the lines before the bad one.
    out = InputScript{};
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos) {
        const long line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(nul), '\n');
        error = name + ":" + std::to_string(line) + ": a byte 0, so not a text file: an input script is lines of text";
        return false;
    }
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::string problem = parseLine(line, out);
        if (!problem.empty()) {
            error = name + ":" + std::to_string(number) + ": " + problem;
            return false;
        }
    }
    return true;
}

bool loadInputScript(const std::string& path, InputScript& out, std::string& error) {
    // Binary mode hands over the bytes unchanged, so a carriage return before a newline may arrive
    // here and is dropped in parseLine.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream text;
    // An empty file leaves the text empty, which parses as a script with no inputs rather than an
    // error.
    text << file.rdbuf();
    return parseInputScript(text.str(), path, out, error);
}

// Gives one line without a newline. Times are rounded to six decimals, so a press at 1/60 s on the
// point 100, 200 becomes "0.016667 down 100 200".
std::string formatInput(const ScriptedInput& input) {
    char line[96];
    switch (input.kind) {
        case ScriptedInput::Kind::Down:
        case ScriptedInput::Kind::Move:
            // Nine significant digits give back the very float the window applied.
            std::snprintf(line, sizeof line, "%.6f %s %.9g %.9g", input.atSeconds,
                          input.kind == ScriptedInput::Kind::Down ? "down" : "move", input.at.x, input.at.y);
            break;
        case ScriptedInput::Kind::Up:
            if (input.hasPoint) {
                std::snprintf(line, sizeof line, "%.6f up %.9g %.9g", input.atSeconds, input.at.x, input.at.y);
            } else {
                // Leaving the coordinates out lets the reader restore hasPoint as false, instead
                // of taking 0, 0 for a real point.
                std::snprintf(line, sizeof line, "%.6f up", input.atSeconds);
            }
            break;
        case ScriptedInput::Kind::Key:
            std::snprintf(line, sizeof line, "%.6f key %s", input.atSeconds, input.key.c_str());
            break;
        case ScriptedInput::Kind::Loaded:
            // The type behind std::uint64_t differs between platforms, so the cast makes the
            // argument match %llu on each.
            std::snprintf(line, sizeof line, "%.6f loaded %llu", input.atSeconds,
                          static_cast<unsigned long long>(input.loads));
            break;
    }
    return line;
}

}  // namespace host
