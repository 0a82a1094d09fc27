#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace tufflo {

/// Something the program cannot go on without is missing or damaged. The message is the one line that the
/// player is shown before the program ends, so it names the thing.
class Fault : public std::runtime_error {
public:
    template <class... Arguments>
    explicit Fault(fmt::format_string<Arguments...> format, Arguments&&... arguments)
        : std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...)) {}
};

}  // namespace tufflo
