// vormak_headless --audit-screens [--out DIR] [host options]: the screen audit. Plays the screen tour
// (screen_tour.h) in English and Chinese at 1024 × 768, 1365 × 768 and 2340 × 1080, and once more after a
// resize from each size to the next, and checks each screen (screen_checks.h). Prints one line per
// problem, "screen/language/size: node: problem", then "audit: S screens, L languages, Z sizes, P
// problems"; with --out, a screenshot of each case and an index.html contact sheet in DIR. Exit 1 when
// it found a problem, 2 on bad arguments.
#pragma once

#include <string>
#include <vector>

namespace audit {

bool isAuditRun(const std::vector<std::string>& args);
int runAudit(const std::vector<std::string>& args);

}  // namespace audit
