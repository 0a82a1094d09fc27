#pragma once

#include <sys/types.h>

#include <list>
#include <string>
#include <vector>

#include "engine/core/callback.h"

namespace tufflo {

/// Starts other programs of the desktop. No shell stands in between, so an argument is only ever an argument.
/// The programs inherit no file or socket, print nothing, and outlive the game.
class Launcher {
public:
    static bool isInstalled(const std::string& program);

    /// `command` is the program and its arguments. `onFailure` is called from `poll` when it did not start or
    /// has ended with an error.
    void launch(std::vector<std::string> command, Callback<> onFailure);
    void poll();

private:
    struct Child {
        pid_t id;  ///< 0 when it did not start
        Callback<> onFailure;
    };

    std::list<Child> children_;
};

}  // namespace tufflo
