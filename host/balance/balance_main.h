// The balance report: plays every case with every profile stage for N seeds in parallel headless
// processes and writes report.md, report.html and results.csv.
#pragma once

#include <string>
#include <vector>

namespace balance {

// `program` is the headless host that plays each run (normally this very program).
int runBalance(const std::vector<std::string>& args, const std::string& program);

}  // namespace balance
