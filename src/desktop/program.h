#pragma once

#include "state/build_switches.h"

namespace tufflo {

/// Runs one game in a window until it is closed, and answers the program's exit status. When the game cannot
/// go on, one line on the error stream says why.
int runProgram(const BuildSwitches& switches);

}  // namespace tufflo
