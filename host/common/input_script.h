// Input scripts: a run's finger and key inputs at simulated times, one per line, so a run can be played
// again (a player's replay, a bug report, a test). Lines: "T down X Y", "T move X Y", "T up" (the first
// finger, design coordinates; a recording writes where the finger left, "T up X Y"), "T key NAME" (escape, f12, v), T in seconds, non-decreasing; "#" starts a
// comment. A recording also says what the run started from and how long it lasted: "seed S", "clock U"
// (the clock's start, Unix seconds), "arg A" (one host argument each), "profile KEY=VALUE" (a profile
// value at the start), "T loaded N" (by the step at T, N of the run's asynchronous loads had reached the
// game: the window takes them as they finish decoding, so a replay takes them at the same steps) and
// "end T". Reading never throws: a bad line is named.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"

namespace host {

struct ScriptedInput {
    enum class Kind { Down, Move, Up, Key, Loaded };
    double atSeconds = 0;
    Kind kind = Kind::Down;
    engine::Vec2 at;    // down and move; up when `hasPoint`
    bool hasPoint = true;
    std::string key;    // key: "escape", "f12" or "v"
    std::uint64_t loads = 0;   // loaded: how many loads had reached the game
};

struct InputScript {
    std::optional<long> seed;
    std::optional<long long> clockStart;
    std::optional<double> endSeconds;
    std::vector<std::string> args;
    std::vector<std::string> profile;   // "KEY=VALUE"
    std::vector<ScriptedInput> inputs;  // in time order
};

// False with "NAME:LINE: what is wrong" in `error` for the first bad line.
bool parseInputScript(const std::string& text, const std::string& name, InputScript& out, std::string& error);
// Reads the file; false with the reason when it cannot be read or has a bad line.
bool loadInputScript(const std::string& path, InputScript& out, std::string& error);
// One line of the script, without its line end.
std::string formatInput(const ScriptedInput& input);
bool isScriptKey(const std::string& name);

}  // namespace host
