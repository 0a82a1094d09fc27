#include "desktop/program.h"

// Compiled once for each mode code.
int main() {
    return tufflo::runProgram(tufflo::configuredSwitches(TUFFLO_MODE_CODE));
}
