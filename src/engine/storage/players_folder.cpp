#include "engine/storage/players_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <string>
#include <system_error>

#include "engine/storage/open_file.h"

namespace tufflo {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kTokenLength = 16;

/// `.<name>.<token><ending>`, beside the file.
fs::path draftNameFor(const fs::path& path, std::string_view ending, std::string_view token) {
    return path.parent_path() / fmt::format(".{}.{}{}", path.filename().string(), token, ending);
}

fs::path freshDraftNameFor(const fs::path& path, std::string_view ending) {
    std::random_device chance;
    return draftNameFor(path, ending, fmt::format("{:08x}{:08x}", chance(), chance()));
}

/// Whether the name is one that `freshDraftNameFor` could have given.
bool isDraftNameFor(const fs::path& name, const fs::path& path, std::string_view ending) {
    const std::string given = name.filename().string();
    const std::size_t start = path.filename().string().size() + 2;
    if (given.size() < start + kTokenLength) return false;
    const std::string token = given.substr(start, kTokenLength);
    return token.find_first_not_of("0123456789abcdef") == std::string::npos &&
           name == draftNameFor(path, ending, token);
}

/// The draft that the note names, if a crash left it. Nothing else is taken away: the note may be a link that
/// somebody else made.
void takeAwayNoted(const fs::path& note, const fs::path& path, std::string_view ending) {
    std::error_code unread;
    const fs::path noted = fs::read_symlink(note, unread);
    if (!unread && isDraftNameFor(noted, path, ending)) ::unlink(noted.c_str());
}

/// Whether the name leads to the file, by way of links or not.
bool leadsTo(const fs::path& name, const fs::path& file) {
    struct stat nameFacts {};
    struct stat fileFacts {};
    return ::stat(name.c_str(), &nameFacts) == 0 && ::stat(file.c_str(), &fileFacts) == 0 &&
           nameFacts.st_dev == fileFacts.st_dev && nameFacts.st_ino == fileFacts.st_ino;
}

/// Noted before it is made, so that wherever the machine stops, the draft is one that the next write takes
/// away. Whatever had the note's name, which is the game's, goes, unless it is the file itself or a link on
/// the way to it. A folder of the game's that cannot be written is no reason not to save: there the draft
/// goes unnoted.
bool noteDraft(const fs::path& note, const fs::path& draftPath, const fs::path& path) {
    if (leadsTo(note, path)) return false;
    ::unlink(note.c_str());
    if (::symlink(draftPath.c_str(), note.c_str()) != 0) return false;
    try {
        OpenFile(note.parent_path(), O_RDONLY | O_DIRECTORY).syncIfPossible();
    } catch (const std::system_error&) {
        // The note is made; only a crash in the next moment could lose it.
    }
    return true;
}

/// Writes the draft where it has no name, then names it; false where the file system cannot do that, which
/// leaves nothing behind.
bool namedOnceWritten(const fs::path& draftPath, const fs::path& path, std::string_view content,
                      const SavingCalls& calls) {
    const int descriptor = calls.openUnnamed(path.parent_path().c_str());
    if (descriptor < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return false;
        throw std::system_error(errno, std::generic_category());
    }
    const OpenFile draft(descriptor);
    fill(draft, path, content, calls);
    if (draft.linkTo(draftPath) == 0) return true;
    // It is not ours, and stays.
    if (errno == EEXIST) throw std::system_error(errno, std::generic_category());
    // Without /proc or hard links, the draft is written again under its name.
    return false;
}

}  // namespace

void replaceInPlayersFolder(const fs::path& path, std::string_view content, const Draft& draft,
                            const SavingCalls& calls) {
    takeAwayNoted(draft.note, path, draft.ending);
    const fs::path draftPath = freshDraftNameFor(path, draft.ending);
    const bool noted = noteDraft(draft.note, draftPath, path);
    // Whether the draft has its name, which nothing had, and so is ours to remove.
    bool named = false;
    try {
        named = namedOnceWritten(draftPath, path, content, calls);
        if (!named) {
            const OpenFile written(draftPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
            named = true;
            fill(written, path, content, calls);
        }
        fs::rename(draftPath, path);
    } catch (const std::system_error&) {
        if (named) ::unlink(draftPath.c_str());
        if (noted) ::unlink(draft.note.c_str());
        throw;
    }
    if (noted) ::unlink(draft.note.c_str());
}

}  // namespace tufflo
