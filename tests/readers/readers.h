#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

namespace tufflo::test {

/// What a reader gave, and a game could not use.
struct Unusable : std::logic_error {
    using std::logic_error::logic_error;
};

/// One of the readers of what others have written: the stores, the maps, the answers from the network.
/// Whatever the bytes, `read` soon ends with a fallback or with a Fault that says what is wrong. It throws
/// Unusable where the fallback would lead a game astray; any other exception, a crash or a hang is a fault of
/// the reader.
struct Reader {
    std::string_view name;
    void (*read)(std::string_view bytes);
};

std::span<const Reader> readers();
/// Throws a Fault when none has that name.
const Reader& reader(std::string_view name);

}  // namespace tufflo::test
