#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tufflo::test {

/// While this lives, a write fails once a file would grow beyond `room` bytes, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 8) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit tiny{room, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit usual_{};
};

}  // namespace tufflo::test
