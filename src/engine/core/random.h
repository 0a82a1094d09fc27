#pragma once

#include <cstdint>
#include <iterator>

namespace tufflo {

/// A source of chance. One seed gives the same draws on every machine, which the standard library's
/// distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A real in [0, 1).
    double operator()() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    /// A whole number from 1 to `highest`.
    int operator()(int highest) { return (*this)(1, highest); }
    /// A whole number from `lowest` to `highest`, both included.
    int operator()(int lowest, int highest) {
        return lowest + static_cast<int>((*this)() * (highest - lowest + 1));
    }

    float between(float lowest, float highest) {
        return lowest + static_cast<float>((*this)()) * (highest - lowest);
    }
    bool oneIn(int chances) { return (*this)(chances) == 1; }

    /// One element of a list that is not empty.
    const auto& pick(const auto& list) {
        return std::begin(list)[(*this)(static_cast<int>(std::size(list))) - 1];
    }

private:
    // SplitMix64.
    std::uint64_t next() {
        std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

    std::uint64_t state_;
};

}  // namespace tufflo
