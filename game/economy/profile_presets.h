// Profile values a host writes before the game starts: a designer's --profile-set, or the values a
// recorded run started from. Each is "KEY=VALUE" with a key of the profile catalogue, read as that key's
// own type (a whole number, a bool as true/false/1/0, or text).
#pragma once

#include <string>
#include <vector>

namespace vk {

// Empty when the setting names a catalogue key and its value reads as the key's type; else why not.
std::string checkProfileSetting(const std::string& keyValue);
// Writes a setting that checkProfileSetting accepted, with a log line unless `quietly` (a recording's
// start values, which its run never logged); a refused one is logged and left out.
void applyProfileSetting(const std::string& keyValue, bool quietly = false);
// Every catalogue key with the value it has now, as settings the two calls above accept.
std::vector<std::string> profileSnapshot();

}  // namespace vk
