// Engine set-up shared by both hosts: the writable directory (a fresh temporary one for the headless
// host unless --data-dir is given), the search paths, the log file, the settings store, the clock mode
// and the random seed. Everything the game does later goes through these services.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/dir_lock.h"

#include "host/common/host_options.h"

namespace host {

// Both hosts run the game on simulated time in fixed steps, started at the wall clock (or --clock). The
// headless host's steps come as fast as they can and use a fresh temporary directory unless --data-dir
// names one; the window's steps follow the wall clock and use the player's own directory.
enum class TimeSource { WindowSteps, Simulated };

struct EngineSetup {
    std::string dataDir;
    std::string assetsDir;
    bool temporaryDataDir = false;
    // Held for the whole run: a second game on the same directory is refused instead of racing this one.
    std::unique_ptr<engine::DirLock> dirLock;
    // Why the set-up failed, for the window to show; empty when it did not.
    std::string refusal;
};

// The assets directory, absolute, and the search paths (the assets, then the generated pack when there is
// one) a run with these options reads its files from.
std::string assetsDirFor(const HostOptions& options);
std::vector<std::string> searchPathsFor(const HostOptions& options);

// Returns false (after printing why, also in `refusal`) when the writable directory cannot be made or
// another game is using it.
bool setUpEngine(const HostOptions& options, TimeSource time, EngineSetup& out);
// Ends the run: the store closed, the log file let go, the temporary directory removed, the directory
// given up for another game.
void tearDownEngine(EngineSetup& setup);
// The writable directory, when it is a temporary one made for the run (the rest of tearDownEngine is
// left to a process that ends right after).
void removeTemporaryDir(const EngineSetup& setup);

}  // namespace host
