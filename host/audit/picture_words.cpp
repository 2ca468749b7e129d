/*
 * Reads a tab-separated list of pictures and their words, and looks the words up by picture name
 * and, within an atlas, by the centre of the frame.
 */
#include "host/audit/picture_words.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace audit {

PictureWords PictureWords::load(const std::string& file) {
    PictureWords index;
    std::ifstream in(file);
    if (!in) return index;
    index.loaded_ = true;
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        const auto tab2 = tab == std::string::npos ? tab : line.find('\t', tab + 1);
        // A line is picture, frame and words. Without two tabs it is skipped; further tabs stay in
        // the words.
        if (tab2 == std::string::npos) continue;
        engine::Rect frame;
        const std::string rect = line.substr(tab + 1, tab2 - tab - 1);
        float x = 0, y = 0, w = 0, h = 0;
        // An empty or unreadable frame stays an empty rectangle, which means the whole picture.
        if (!rect.empty() && std::sscanf(rect.c_str(), "%f,%f,%f,%f", &x, &y, &w, &h) == 4) frame = {x, y, w, h};
        index.add(line.substr(0, tab), frame, line.substr(tab2 + 1));
    }
    return index;
}

void PictureWords::add(const std::string& picture, const engine::Rect& frame, const std::string& words) {
    // An index filled by hand counts as loaded too.
    loaded_ = true;
    words_.emplace(picture, std::make_pair(frame, words));
}

std::string PictureWords::wordsOf(const std::string& picture, const engine::Rect& source) const {
    const auto [first, last] = words_.equal_range(picture);
    for (auto it = first; it != last; ++it) {
        const engine::Rect& frame = it->second.first;
        if (frame.size.width <= 0) return it->second.second;
        // Centres are compared and sizes ignored, so a source trimmed evenly on all sides still
        // finds its frame.
        if (std::abs(frame.midX() - source.midX()) < 1 && std::abs(frame.midY() - source.midY()) < 1) return it->second.second;
    }
    return {};
}

}  // namespace audit
