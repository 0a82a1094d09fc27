/*
 * Hands each input from libFuzzer to one reader, chosen once in LLVMFuzzerInitialize, which has to
 * run before the first input because the pointer starts out null.
 */
#include <cstdint>
#include <cstdlib>

#include "readers/readers.h"

// libFuzzer's entry points. TUFFLO_READER names the reader.

namespace {

const tufflo::test::Reader* chosen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("TUFFLO_READER");
    // getenv gives null for an unset variable, from which no string may be made.
    chosen = &tufflo::test::reader(name ? name : "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen->read({reinterpret_cast<const char*>(data), size});
    return 0;
}
