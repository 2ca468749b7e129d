#include "host/balance/stage_profiles.h"

namespace balance {

std::vector<std::string> stageProfileArgs(Stage stage, const BalanceCase&) {
    switch (stage) {
        case Stage::New:
        case Stage::Reached:
        case Stage::Full:
            break;
    }
    return {};
}

}  // namespace balance
