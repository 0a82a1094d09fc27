#pragma once

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tufflo {

/// The named values that a map, a layer or a tile carries. There are seldom more than one or two.
class Properties {
public:
    void add(std::string name, std::string value) {
        entries_.emplace_back(std::move(name), std::move(value));
    }

    bool empty() const { return entries_.empty(); }
    bool has(std::string_view name) const { return find(name) != entries_.end(); }

    /// Empty when there is no such property.
    std::string_view operator[](std::string_view name) const {
        const auto found = find(name);
        return found == entries_.end() ? std::string_view() : found->second;
    }

    /// 0 when there is no such property, or when it is no number.
    int number(std::string_view name) const {
        const std::string_view text = (*this)[name];
        int value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }

private:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    Entries::const_iterator find(std::string_view name) const {
        return std::ranges::find(entries_, name, &Entries::value_type::first);
    }

    Entries entries_;
};

}  // namespace tufflo
