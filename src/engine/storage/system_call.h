#pragma once

#include <cerrno>
#include <system_error>

// How the storage layer makes its system calls.

namespace tufflo {

/// Makes a system call, again if a signal interrupts it, and throws its error, after `what` where it is
/// given.
auto checked(auto systemCall, const char* what = nullptr) {
    for (;;) {
        const auto result = systemCall();
        if (result >= 0) return result;
        if (errno != EINTR) {
            const std::error_code error(errno, std::generic_category());
            if (what) throw std::system_error(error, what);
            throw std::system_error(error);
        }
    }
}

}  // namespace tufflo
