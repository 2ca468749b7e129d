// Snapshots of the profile a campaign reached: "DIR/<battle>.profile", written when a battle of that
// name first starts, read back by the report's reached stage.
#pragma once

#include <map>
#include <string>

#include "host/balance/stage_profiles.h"

namespace balance {

// Writes the profile as it stands unless this battle already has a snapshot in `dir`.
void writeFirstSnapshot(const std::string& dir, const std::string& battleName);
// Every snapshot in `dir`, by battle name.
std::map<std::string, ProfileValues> readSnapshots(const std::string& dir);

}  // namespace balance
