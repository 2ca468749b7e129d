/*
 * Turns numbers and times into label text and splits strings at separator characters. The
 * formatters replace what their output string held, while split appends to its list.
 */
#include <cstdio>
#include <cstdlib>

#include "game/common/utils.h"

void Utils::getFormatString4Num(int value, std::string& out) {
    // Grouped from the right; the magnitude is taken as unsigned so the lowest int has one too.
    const bool negative = value < 0;
    unsigned long long rest = negative ? 0ULL - static_cast<long long>(value) : static_cast<unsigned long long>(value);
    std::string grouped;
    char group[8];
    while (rest >= 1000) {
        // Padding keeps inner zeros: 1234005 yields ":005", then ":234", and ends as "1:234:005".
        std::snprintf(group, sizeof group, ":%03llu", rest % 1000);
        grouped.insert(0, group);
        rest /= 1000;
    }
    std::snprintf(group, sizeof group, "%llu", rest);
    out = (negative ? "-" : "") + std::string(group) + grouped;
}

void Utils::getFormatString4Time(int hours, int minutes, int seconds, std::string& out) {
    char part[16];
    out.clear();
    // Hours show only above zero, while minutes and seconds show from zero up, so 0, 3, 7 gives
    // "03:07" and a negative part is left out.
    if (hours > 0) {
        std::snprintf(part, sizeof part, "%02d:", hours);
        out += part;
    }
    if (minutes >= 0) {
        std::snprintf(part, sizeof part, "%02d:", minutes);
        out += part;
    }
    if (seconds >= 0) {
        std::snprintf(part, sizeof part, "%02d", seconds);
        out += part;
    }
}

void split(const std::string& text, const std::string& separators, std::vector<std::string>& pieces) {
    std::size_t start = 0;
    for (std::size_t at = text.find_first_of(separators); at != std::string::npos;
         at = text.find_first_of(separators, start)) {
        // Empty pieces are kept: "a,,b" split at "," gives "a", "" and "b".
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
}
