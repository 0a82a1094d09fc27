#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <filesystem>
#include <memory>

#include "engine/core/console.h"
#include "engine/storage/files.h"

namespace tufflo {

/// A JSON object that is read from its file at its first use and written back whole. No trouble with the file
/// stops the game: it goes to the console, and the object in memory stays as it is.
class JsonFile {
public:
    /// Far more than any store holds: they hold a few KiB.
    static constexpr std::size_t kLargest = std::size_t{64} << 20;

    /// A missing file gives an empty object. So does a file that was read and holds none, which is kept as
    /// `<name>.damaged` (or "-2", "-3" after it beside earlier ones), out of the way of the next write, and
    /// so does one larger than `kLargest`, which is kept so unread. A file that cannot be read, also for want
    /// of memory, or kept, gives an empty object too, and is left alone: nothing is written over it while
    /// this lives. A symbolic link is followed: the file that it names is read, kept and written, and the
    /// link stays. One that names nothing is left alone too, and so is a file that it names in a folder that
    /// cannot be written, once read. A damaged file is kept by way of `naming`, and the file is saved by way
    /// of `saving`.
    JsonFile(std::filesystem::path path, Console console, NamingCalls naming = NamingCalls::system(),
             SavingCalls saving = SavingCalls::system());
    ~JsonFile();

    nlohmann::json& content() { return loaded(); }
    const nlohmann::json& content() const { return loaded(); }

    /// Whether the content is now on the disk; if not, the file is as it was. When saving starts to fail, the
    /// console hears of it once, and again only after a save that succeeded.
    bool write() const;
    /// Deletes the file, where a link leads once it has been read, and keeps the content.
    void remove() const;

private:
    nlohmann::json& loaded() const;
    void read() const;
    void parse(const std::string& text) const;
    void setAside(std::string_view reason) const;
    void keepIfUnwritable() const;
    void leaveAlone(std::string_view trouble) const;
    Draft draft() const;

    std::filesystem::path path_;
    /// Where a link at `path_` leads, once read.
    mutable std::filesystem::path kept_;
    Console console_;
    NamingCalls naming_;
    SavingCalls saving_;
    mutable std::unique_ptr<nlohmann::json> content_;
    mutable bool leftAlone_ = false;
    /// The last save failed, which has been said.
    mutable bool failing_ = false;
};

}  // namespace tufflo
