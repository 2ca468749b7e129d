// The hosts' command line: the input's lines are the arguments.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/common/host_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    std::size_t at = 0;
    // The bound is inclusive so that the text after the last newline counts as an argument even
    // when empty: "a\n" gives "a" and "", and an empty input gives one empty argument.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        args.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    const host::HostOptions options = host::parseHostOptions(args);
    host::runSeconds(options);
    return 0;
}
