// The one file that sees what was chosen through CMake, so that a change there rebuilds nothing else.

#include "state/build_switches.h"

namespace tufflo {

Configuration builtInConfiguration() {
    Configuration configuration;
#include "configured/configuration.inc"
    return configuration;
}

BuildSwitches configuredSwitches(std::string_view modeCode) {
    return {
        .APP_MODE = std::string(modeCode),
#include "configured/switches.inc"
    };
}

}  // namespace tufflo
