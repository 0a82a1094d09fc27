#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace tufflo {

/// Where the app's notices go, one line at a time: the terminal on the desktop, a list in a test.
class Console {
public:
    using Sink = std::function<void(std::string_view line)>;

    explicit Console(Sink sink) : sink_(std::move(sink)) {}

    template <class... Arguments>
    void print(fmt::format_string<Arguments...> format, Arguments&&... arguments) const {
        sink_(fmt::format(format, std::forward<Arguments>(arguments)...));
    }

private:
    Sink sink_;
};

}  // namespace tufflo
