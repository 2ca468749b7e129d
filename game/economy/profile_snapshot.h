// A profile as text: every catalogue key whose stored value differs from what a new profile holds, as
// "key" → "value". A designer's tool hands what a player had reached to a later run (each pair becomes a
// --profile-set KEY=VALUE), so the run starts from that profile without replaying how it was earned.
#pragma once

#include <map>
#include <string>

namespace vk::profile {

using ProfileText = std::map<std::string, std::string>;

ProfileText differencesFromNewProfile();

// One "key=value" line each. Reading skips lines that are not of that form.
std::string profileTextLines(const ProfileText& values);
ProfileText parseProfileTextLines(const std::string& text);

}  // namespace vk::profile
