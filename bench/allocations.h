#pragma once

namespace tufflo::bench {

/// How many times operator new has been called in this program so far.
long allocationCount();
/// Prints the calls that lead to each allocation from now on, or no longer.
void traceAllocations(bool on);

}  // namespace tufflo::bench
