#include "game/platform/native_exports.h"

#include "engine/base/log.h"
#include "game/platform/ad_and_analysis.h"

namespace {

constexpr int kNotificationDelaySeconds = 48 * 60 * 60;

}  // namespace

extern "C" {

void VungleSucc() { AdAndAnalysis::VungleSuccessHdlr(); }

void rateOK() { engine::log("RATE OK"); }

void rateCancel() { engine::log("RATE CANCEL"); }

int getNotificationDelaySec() { return kNotificationDelaySeconds; }

int isNotificationEnabled() { return 1; }

// No advertisement network is linked in, so the host never shows one.
int isVungleAdEnabled() { return 0; }

}
