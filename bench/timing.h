#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace tufflo::bench {

/// The median of many timings, in milliseconds: steadier than the mean on a machine that does other work.
class Timings {
public:
    void time(const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        samples_.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    double median() {
        std::ranges::nth_element(samples_, samples_.begin() + samples_.size() / 2);
        return samples_[samples_.size() / 2];
    }

private:
    std::vector<double> samples_;
};

}  // namespace tufflo::bench
