// Runs one headless session: sets the engine up on simulated time, starts the game, steps frames until
// the requested simulated seconds have passed (or the game ends), takes the screenshots asked for.
#pragma once

#include "host/common/host_options.h"
#include "host/headless/headless_main.h"

namespace host {

int runHeadless(const HostOptions& options, RunEnd end = RunEnd::TearDown);

}  // namespace host
