// The words the game's own labels show, in the language of the switch: the English text is written
// where it is used, the Chinese one is read from "fonts/strings.xml" under a key of its own, next to the
// loading tips. A key missing there shows the English text, with a log line naming the key.
#pragma once

#include <string>

namespace vk {

inline constexpr const char* WORDS_FILE = "fonts/strings.xml";

// `english` while the switch is on English, otherwise the Chinese text stored under `key`.
std::string say(const std::string& key, const std::string& english);
// The same, with each "{n}" of the text replaced by the number (the texts are data, never a format).
std::string say(const std::string& key, const std::string& english, long long n);

}  // namespace vk
