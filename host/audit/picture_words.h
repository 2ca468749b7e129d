// PictureWords: the words drawn into each generated picture, read from the pack's "words.tsv" (written by
// the art pack as it draws), so a screen check knows what a picture says, in which language.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/scene/geometry.h"

namespace audit {

class PictureWords {
public:
    // Missing or unreadable: no picture says anything (logged by the caller's check of `loaded`).
    static PictureWords load(const std::string& file);
    void add(const std::string& picture, const engine::Rect& frame, const std::string& words);

    // The words of a picture, or of the frame of an atlas picture at `source`; empty when none.
    std::string wordsOf(const std::string& picture, const engine::Rect& source) const;
    bool loaded() const { return loaded_; }

private:
    // By picture; the whole picture under an empty rectangle.
    std::multimap<std::string, std::pair<engine::Rect, std::string>> words_;
    bool loaded_ = false;
};

}  // namespace audit
