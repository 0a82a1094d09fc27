/*
 * Starts programs as child processes and collects them without waiting. `launch` records each
 * child, even one that did not start, and `poll` drops those that have ended and reports the
 * failures.
 */
#include "desktop/outside/launcher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace tufflo {
namespace {

pid_t spawn(std::vector<std::string>& command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    // The array must end in null. Its pointers lead into the strings of `command`, which must stay
    // unchanged until posix_spawnp returns.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    }
    // The actions run in the order they were added: streams 0 to 2 are on /dev/null by now, and
    // everything from 3 up is closed.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // In a session of its own the program is cut off from the game's terminal, so Ctrl+C there
    // does not reach it.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return error == 0 ? child : 0;
}

}  // namespace

bool Launcher::isInstalled(const std::string& program) {
    const char* path = std::getenv("PATH");
    // Without a PATH there are no folders to search, and the answer is false.
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

void Launcher::launch(std::vector<std::string> command, Callback<> onFailure) {
    children_.push_back({spawn(command), std::move(onFailure)});
}

void Launcher::poll() {
    for (auto child = children_.begin(); child != children_.end();) {
        int status = 0;
        // With WNOHANG, waitpid answers 0 while the child is still running.
        if (child->id != 0 && waitpid(child->id, &status, WNOHANG) == 0) {
            ++child;
            continue;
        }
        // A status other than 0 covers both an error exit and an end by a signal. The callback may
        // launch another program, as adding to a list leaves `child` valid.
        if (child->id == 0 || status != 0) child->onFailure();
        child = children_.erase(child);
    }
}

}  // namespace tufflo
