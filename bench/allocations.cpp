/*
 * Replaces the global allocation operators with ones over `malloc` and `free`, counting each
 * request on the way. The throwing forms share `allocate`, which can also print a stack trace; the
 * others count but do not trace.
 */
#include "bench/allocations.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Every operator new of the program comes through here and is counted; delete is the standard one's.

namespace {

std::atomic<long> counted{0};
bool tracing = false;

void* allocate(std::size_t size) {
    counted.fetch_add(1, std::memory_order_relaxed);
    if (tracing) {
        // Switched off while printing, so that an allocation made by the tracing itself would not
        // trace again without end.
        tracing = false;
        void* frames[32];
        backtrace_symbols_fd(frames, backtrace(frames, 32), 2);
        write(2, "--\n", 3);
        tracing = true;
    }
    // `malloc(0)` may return null, which would look like a failure, so an empty request takes one
    // byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void tufflo::bench::traceAllocations(bool on) {
    tracing = on;
}

long tufflo::bench::allocationCount() {
    return counted.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    return allocate(size);
}

void* operator new[](std::size_t size) {
    return allocate(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    counted.fetch_add(1, std::memory_order_relaxed);
    // Failure is reported by the null that `malloc` returns, since these forms must not throw.
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    counted.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

// Every form above takes its memory from `malloc`, so every delete must use `free`.
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
