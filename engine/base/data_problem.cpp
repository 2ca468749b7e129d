/*
 * Turns faults in data files into single log lines and makes damaged text fit to be quoted in
 * them. quotedData() relies on isValidUtf8() to decide whether bytes from 0x80 up are copied or
 * escaped.
 */
#include "engine/base/data_problem.h"

#include "engine/base/log.h"

#include <cstdint>
#include <cstdio>

namespace engine {

std::string formatDataProblem(const DataProblem& problem) {
    return problem.file + ":" + std::to_string(problem.row) + ":" + std::to_string(problem.col) + ": " +
           problem.message;
}

void logDataProblem(const DataProblem& problem) { log("%s", formatDataProblem(problem).c_str()); }

std::string quotedData(const std::string& text) {
    // Counts bytes of input, not of output: an escaped byte such as 0x07 grows to the four
    // characters \x07, so the quoted part can reach 258 characters with its quotes.
    constexpr std::size_t kShown = 64;
    // Bytes that do not make UTF-8 would garble a terminal; they are escaped like control bytes. (A
    // character cut at the end of the prefix is escaped too, for the same reason.)
    const bool utf8 = isValidUtf8(text.substr(0, kShown));
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f || (c >= 0x80 && !utf8)) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    if (text.size() > kShown) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

bool isValidUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        std::uint32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            point = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            point = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            point = lead & 0x07;
        } else {
            return false;
        }
        // Makes sure the whole sequence is there before its bytes are read; a text ending in a
        // lone 0xE2 fails here.
        if (text.size() - i < static_cast<std::size_t>(extra) + 1) return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        // Smallest code point that needs each length, indexed by extra bytes. E2 82 AC gives
        // 0x20AC, above 0x800, and passes; C0 80 gives 0, below 0x80, and is refused as overlong.
        constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // The surrogate range needs its own test, since ED A0 80 decodes to 0xD800 with a proper
        // length.
        if (point < kSmallest[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

}  // namespace engine
