/*
 * Chooses between the English text passed in and the stored Chinese one, then fills in numbers
 * where asked.
 */
#include "game/common/words.h"

#include "engine/base/log.h"
#include "engine/base/string_dictionary.h"
#include "game/common/language.h"

namespace vk {

std::string say(const std::string& key, const std::string& english) {
    if (!if_china) return english;
    // An empty entry counts as missing and falls back to English.
    if (auto text = engine::StringDictionary::fromFile(WORDS_FILE).text(key); text && !text->empty()) return *text;
    engine::log("words: no Chinese text \"%s\" in %s; showing \"%s\"", key.c_str(), WORDS_FILE, english.c_str());
    return english;
}

std::string say(const std::string& key, const std::string& english, long long n) {
    std::string text = say(key, english);
    const std::string number = std::to_string(n);
    // The search resumes behind the inserted number, so "{n} of 6" with 4 becomes "4 of 6" in one
    // pass.
    for (auto at = text.find("{n}"); at != std::string::npos; at = text.find("{n}", at + number.size())) {
        text.replace(at, 3, number);
    }
    return text;
}

}  // namespace vk
