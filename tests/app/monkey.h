#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "support/driver.h"

namespace tufflo::test {

/// Does to an app whatever hands can, by chance and without ever waiting for it.
class Monkey {
public:
    Monkey(Driver& game, std::uint64_t seed) : game_(game), random_(seed) {}

    void play(long frames);

    /// Sums up all that it has seen and heard.
    std::size_t impression() const { return impression_; }

private:
    void tapAnywhere();
    void tapSomething();
    void swipe();
    void useFinger();
    void type();
    void turnWheel();
    void suspend();
    void suspendMidChange();
    void answerAlert();
    void look();

    Vec2 anywhere();
    void remember(std::string_view seen);

    Driver& game_;
    Random random_;
    /// Where each finger that is held down lies. Taps and swipes use another.
    std::array<std::optional<Vec2>, 3> fingers_;
    std::size_t impression_ = 0;
};

}  // namespace tufflo::test
