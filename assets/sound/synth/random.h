// Chance for noise, crumbs and crowds. One seed gives the same numbers on every machine.
#pragma once

#include <cstdint>

namespace tufflo::sound {

/// A SplitMix64 generator: unlike the standard distributions, its output is the same in every library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// 64 random bits, good as the seed of another generator.
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
    }

private:
    std::uint64_t state_;
};

}  // namespace tufflo::sound
