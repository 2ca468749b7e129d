// The profile each stage starts a run with, as the headless host's --profile-set arguments.
#pragma once

#include <string>
#include <vector>

#include "host/balance/balance_plan.h"

namespace balance {

// A new profile: the first-run values, nothing set.
// A fully bought profile: every gun unlocked at its top level with full ammunition, every prop and
// defence at its top level with full counts.
std::vector<std::string> stageProfileArgs(Stage stage, const BalanceCase& balanceCase);

}  // namespace balance
