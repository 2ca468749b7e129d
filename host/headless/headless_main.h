// The headless host's command line, from the arguments after the program's name to the exit code. The
// balance report's runs call it too, each in a child forked from the report, so a run played there
// prints exactly what the same arguments print from the shell.
#pragma once

#include <string>
#include <vector>

namespace host {

// How a run ends once it has printed its lines. A program that goes on (a test's, the report's own work
// before its runs) tears the engine down; a child forked for that one run has nothing left to free, so it
// removes its temporary directory and ends there, its lines printed exactly as the other way prints them.
enum class RunEnd { TearDown, EndTheProcess };

int headlessMain(const std::vector<std::string>& args, RunEnd end = RunEnd::TearDown);

// The campaign's chapters in the level table runs with these arguments read, as the game counts them.
int campaignChaptersFor(const std::vector<std::string>& args);

// Decodes every picture runs with these arguments can show, `threads` at a time, and keeps them for the
// runs this process starts afterwards (see engine/media/decoded_pictures.h).
void keepPicturesDecoded(const std::vector<std::string>& args, int threads);

}  // namespace host
