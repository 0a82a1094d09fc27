#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>

#include "engine/core/console.h"

namespace tufflo {

/// A JSON object that is read from its file once and written back whole. No trouble with the file stops the
/// game: it goes to the console, and the object in memory stays as it is.
class JsonFile {
public:
    /// A missing file gives an empty object. So does a file that holds none, which is kept as
    /// `<name>.damaged`, out of the way of the next write.
    JsonFile(std::filesystem::path path, Console console);
    ~JsonFile();

    nlohmann::json& content() { return *content_; }
    const nlohmann::json& content() const { return *content_; }

    /// Whether the content is now on the disk; if not, the file is as it was.
    bool write() const;
    /// Deletes the file and keeps the content.
    void remove() const;

private:
    void read();
    void setAside(std::string_view reason) const;

    std::filesystem::path path_;
    Console console_;
    std::unique_ptr<nlohmann::json> content_;
};

}  // namespace tufflo
