#pragma once

#include <cstdint>
#include <iterator>

#include "art/toolkit/geometry.h"

namespace tufflo::art {

/// Scatters things the same way on every machine. Make one inside the drawing that uses it: a drawing runs
/// once for each resolution, and all three must agree.
class Random {
public:
    explicit constexpr Random(std::uint64_t seed) : state_(seed) {}

    constexpr double between(double low, double high) { return low + (high - low) * next(); }
    /// From 0 to `count` - 1.
    constexpr int below(int count) { return static_cast<int>(next() * count); }
    constexpr bool chance(double probability) { return next() < probability; }
    constexpr Point within(const Box& box) {
        const double across = next();
        return box.at(across, next());
    }
    constexpr const auto& pick(const auto& choices) {
        return choices[below(static_cast<int>(std::size(choices)))];
    }

private:
    /// SplitMix64, as a share from 0 up to 1.
    constexpr double next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
    }

    std::uint64_t state_;
};

}  // namespace tufflo::art
