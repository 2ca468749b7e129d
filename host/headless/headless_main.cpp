/*
 * Turns an argument list into a finished run, a chapter count or a set of pictures decoded ahead
 * of the runs. Each function parses its arguments anew, so calls for different runs don't depend
 * on each other's options.
 */
#include "host/headless/headless_main.h"

#include <cstdio>

#include "engine/media/decoded_pictures.h"
#include "game/common/csv_file.h"
#include "game/monsters/level_table.h"
#include "host/common/engine_setup.h"
#include "host/common/host_options.h"
#include "host/headless/headless_runner.h"

namespace host {

int headlessMain(const std::vector<std::string>& args, RunEnd end) {
    HostOptions options = parseHostOptions(args);
    // Nothing here is played by hand: a recording would stay empty.
    if (!options.recordFile.empty()) options.errors.push_back("--record is for the window; the headless host plays --input");
    // Help comes before the errors, so --help beside a wrong option still prints to stdout and
    // gives 0. Wrong arguments give 2, apart from runHeadless's 1 for a run that failed.
    if (options.help) {
        std::printf("usage: vormak_headless [options]\n%s", hostUsage().c_str());
        return 0;
    }
    if (!options.errors.empty()) {
        for (const auto& e : options.errors) std::fprintf(stderr, "vormak_headless: %s\n", e.c_str());
        std::fputs(hostUsage().c_str(), stderr);
        return 2;
    }
    return runHeadless(options, end);
}

int campaignChaptersFor(const std::vector<std::string>& args) {
    CSVFile levels(",");
    const std::string path = assetsDirFor(parseHostOptions(args)) + "/" + LevelDataPath;
    // One row is not counted: a table of 61 rows passes 60 on, one that cannot be opened 0.
    return chaptersForLevelRows(levels.openFile(path) ? levels.getRowCount() - 1 : 0);
}

void keepPicturesDecoded(const std::vector<std::string>& args, int threads) {
    engine::DecodedPictures::keepEverythingUnder(searchPathsFor(parseHostOptions(args)), threads);
}

}  // namespace host
