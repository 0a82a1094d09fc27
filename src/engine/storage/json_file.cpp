#include "engine/storage/json_file.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <new>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace tufflo {
namespace {

using Json = nlohmann::json;

// Copying and writing JSON recurse, so boundless nesting would overflow the stack.
constexpr int kDeepestNesting = 64;
constexpr int kIndent = 1;
const std::error_code kShortOfMemory = std::make_error_code(std::errc::not_enough_memory);

/// Builds the value into one that it is given, which is still there when building fails, and refuses
/// boundless nesting.
class Builder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit Builder(Json& built) : json_sax_dom_parser(built) {}

    bool start_object(std::size_t size) { return enter() && json_sax_dom_parser::start_object(size); }
    bool start_array(std::size_t size) { return enter() && json_sax_dom_parser::start_array(size); }
    bool end_object() { return --depth_, json_sax_dom_parser::end_object(); }
    bool end_array() { return --depth_, json_sax_dom_parser::end_array(); }

private:
    bool enter() {
        if (++depth_ > kDeepestNesting) throw std::runtime_error("it is nested too deeply");
        return true;
    }

    int depth_ = 0;
};

/// Takes the value apart from its leaves up, which takes no memory. The library's own way takes as much again
/// as its largest array or object, and ends the program when that is not to be had.
void dismantle(Json& value) {
    if (value.is_array()) {
        while (!value.empty()) {
            dismantle(value.back());
            value.erase(value.size() - 1);
        }
    } else if (value.is_object()) {
        while (!value.empty()) {
            dismantle(value.begin().value());
            value.erase(value.begin());
        }
    }
}

Json parseObject(const std::string& text) {
    Json parsed;
    try {
        Builder builder(parsed);
        Json::sax_parse(text, &builder);
        if (!parsed.is_object()) throw std::runtime_error("it holds no JSON object");
    } catch (...) {
        // Whatever was built of it, also when the memory ran out, goes as it came.
        dismantle(parsed);
        throw;
    }
    return parsed;
}

}  // namespace

JsonFile::JsonFile(std::filesystem::path path, Console console, NamingCalls naming, SavingCalls saving)
    : path_(std::move(path)), console_(std::move(console)), naming_(naming), saving_(saving) {}

JsonFile::~JsonFile() = default;

Json& JsonFile::loaded() const {
    if (!content_) {
        content_ = std::make_unique<Json>(Json::object());
        read();
    }
    return *content_;
}

void JsonFile::read() const {
    kept_ = path_;
    std::error_code trouble;
    const bool isLink = std::filesystem::is_symlink(std::filesystem::symlink_status(path_, trouble));
    if (!isLink && std::filesystem::status(path_, trouble).type() == std::filesystem::file_type::not_found) {
        return;
    }
    std::string text;
    if (!trouble) {
        try {
            // Once only, so that what is read is what is written, kept and deleted.
            if (isLink) kept_ = keptAt(path_);
            text = readFile(kept_, kLargest);
        } catch (const std::system_error& error) {
            trouble = error.code();
        } catch (const std::bad_alloc&) {
            trouble = kShortOfMemory;
        }
    }
    if (trouble == FileError::tooLarge) {
        setAside(fmt::format("it holds more than {} MiB", kLargest >> 20));
    } else if (trouble) {
        // Only what has been read can be damaged: this may be a sound store, out of reach for now.
        return leaveAlone(fmt::format("could not read {}: {}", path_.string(), trouble.message()));
    } else {
        parse(text);
    }
    if (isLink && !leftAlone_) keepIfUnwritable();
}

void JsonFile::parse(const std::string& text) const {
    try {
        *content_ = parseObject(text);
    } catch (const Json::exception&) {
        setAside("it is not JSON");
    } catch (const std::runtime_error& error) {
        setAside(error.what());
    } catch (const std::bad_alloc&) {
        // A store within bounds is likely sound, and the machine only short of memory for now.
        leaveAlone(fmt::format("could not read {}: {}", path_.string(), kShortOfMemory.message()));
    }
}

void JsonFile::keepIfUnwritable() const {
    // A link may lead into a folder of somebody else's, or onto a medium that cannot be written.
    const std::filesystem::path folder = kept_.parent_path();
    if (::access(folder.c_str(), W_OK) != 0) {
        leaveAlone(fmt::format("cannot save {} in {}: {}", path_.string(), folder.string(),
                               std::generic_category().message(errno)));
    }
}

void JsonFile::setAside(std::string_view reason) const {
    try {
        const auto kept = moveToFreeName(kept_, std::filesystem::path(kept_) += ".damaged", naming_);
        console_.print("could not load {}: {}; kept as {}", path_.string(), reason, kept.string());
    } catch (const std::system_error& error) {
        leaveAlone(fmt::format("could not load {}: {}; could not keep it: {}", path_.string(), reason,
                               error.code().message()));
    }
}

void JsonFile::leaveAlone(std::string_view trouble) const {
    leftAlone_ = true;
    console_.print("{}; playing on without saving it", trouble);
}

Draft JsonFile::draft() const {
    if (kept_ == path_) return {};
    // Where a link leads, every name may be one of the player's. The draft's own name, which is the game's,
    // notes the draft there.
    return {.note = std::filesystem::path(path_) += ".new"};
}

bool JsonFile::write() const {
    const Json& whole = loaded();
    if (leftAlone_) return false;
    try {
        // A text that is not UTF-8 loses its bad bytes rather than the save.
        writeFileAtomically(kept_, whole.dump(kIndent, '\t', false, Json::error_handler_t::replace) + '\n',
                            draft(), saving_);
    } catch (const std::system_error& error) {
        // A game saves at every scene, and a full disk stays full for a while.
        if (!std::exchange(failing_, true)) {
            console_.print("could not save {}: {}", path_.string(), error.code().message());
        }
        return false;
    }
    failing_ = false;
    return true;
}

void JsonFile::remove() const {
    std::error_code error;
    std::filesystem::remove(kept_.empty() ? path_ : kept_, error);
    if (error) console_.print("could not delete {}: {}", path_.string(), error.message());
}

}  // namespace tufflo
