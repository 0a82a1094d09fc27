#pragma once

#include <algorithm>
#include <iterator>
#include <numeric>
#include <ranges>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/fault.h"
#include "engine/core/random.h"

// Drawing lists by chance, and emptying them.

namespace tufflo {

/// `count` different elements of a list. Throws a Fault when it does not hold so many.
template <std::ranges::random_access_range List>
auto randomTablefromTable(Random& random, int count, const List& list) {
    std::vector<std::ranges::range_value_t<List>> taken;
    const auto isNew = [&](const auto& element) { return std::ranges::count(taken, element) == 0; };
    while (std::ssize(taken) < count) {
        if (std::ranges::none_of(list, isNew)) {
            throw Fault("cannot draw {} different values from {}", count, taken.size());
        }
        auto drawn = list[random(static_cast<int>(std::size(list))) - 1];
        if (isNew(drawn)) taken.push_back(std::move(drawn));
    }
    return taken;
}

/// `count` different whole numbers of a range. Throws a Fault when it does not hold so many.
inline std::vector<int> randomTable(Random& random, int count, int lowest, int highest) {
    std::vector<int> range(std::max(0, highest - lowest + 1));
    std::iota(range.begin(), range.end(), lowest);
    return randomTablefromTable(random, count, range);
}
inline std::vector<int> randomTable(Random& random, int count, int highest) {
    return randomTable(random, count, 1, highest);
}

/// The running totals of `count` draws from a range.
inline std::vector<int> randomAccTable(Random& random, int count, int lowest, int highest) {
    std::vector<int> totals;
    for (int total = 0; std::ssize(totals) < count;) totals.push_back(total += random(lowest, highest));
    return totals;
}
inline std::vector<int> randomAccTable(Random& random, int count, int highest) {
    return randomAccTable(random, count, 1, highest);
}

void cleanTable(const Console& console, auto&... lists) {
    (lists.clear(), ...);
    console.print("table cleaned up!");
}

}  // namespace tufflo
