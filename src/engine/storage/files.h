#pragma once

#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

// Whole files in and out. The functions throw std::system_error when they fail.

namespace tufflo {

/// What the functions below find wrong with a file that the system would take.
enum class FileError { notAPlainFile = 1, tooLarge };
std::error_code make_error_code(FileError error);

/// Follows a symbolic link. Anything but a plain file (a folder, a FIFO, a socket, a device) fails to be
/// read, so that it can neither hang the game nor feed it without end; so does a file of more than `largest`
/// bytes, of which nothing is read. A failure to find the memory throws std::bad_alloc.
std::string readFile(const std::filesystem::path& path,
                     std::size_t largest = std::numeric_limits<std::size_t>::max());

/// Where the file at `path` is kept: the file that a symbolic link there names, or else `path` itself. Throws
/// when a link names nothing.
std::filesystem::path keptAt(const std::filesystem::path& path);

/// Where the draft of a file is made while it is written.
struct Draft {
    /// In the game's own folder the draft is `<name>` followed by this, and whatever had that name goes
    /// first.
    std::string_view ending = ".new";
    /// Given for a file in a folder of the player's, where any name may be one of the player's own: there the
    /// draft has no name where the file system allows, and otherwise, or while it is put in place, one that
    /// nothing had. That name is noted here, a name of the game's own folder, so that the next write takes
    /// away a draft that a crash left behind.
    std::filesystem::path note;
};

/// The calls that `writeFileAtomically` makes to bring a draft onto the disk; a test may pass ones that fail
/// as some file systems' do. Each answers -1 and sets errno when it fails.
struct SavingCalls {
    int (*sync)(int descriptor);
    /// Opens a file without a name in the folder for writing, and answers its descriptor.
    int (*openUnnamed)(const char* folder);

    /// Those of the system.
    static SavingCalls system();
};

/// Replaces the file, and makes its folder if need be. Whenever the program or the machine stops, and
/// whatever fails, the file is wholly old or wholly new. Nothing is written through a link: one at `path` is
/// replaced. The new file keeps the rights of the one that it replaces.
void writeFileAtomically(const std::filesystem::path& path, std::string_view content, const Draft& draft = {},
                         const SavingCalls& calls = SavingCalls::system());

/// The calls that `moveToFreeName` makes, in the order it tries them; a test may pass ones that fail as some
/// file systems' do. Each answers 0 or sets errno.
struct NamingCalls {
    int (*renameWithoutReplacing)(const char* from, const char* to);
    int (*link)(const char* from, const char* to);

    /// Those of the system.
    static NamingCalls system();
};

/// Renames the file to `name`, or to "name-2", "name-3" and so on, whichever is the first that nothing has
/// yet; it never takes the place of another. Gives the name that it took.
std::filesystem::path moveToFreeName(const std::filesystem::path& path, const std::filesystem::path& name,
                                     const NamingCalls& calls = NamingCalls::system());

}  // namespace tufflo

template <>
struct std::is_error_code_enum<tufflo::FileError> : std::true_type {};
