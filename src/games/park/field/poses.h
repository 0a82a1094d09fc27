#pragma once

#include <array>
#include <string_view>

#include "games/park/field/direction.h"

// The names of the creatures' sequences.

namespace tufflo::park {

/// One sequence of a creature. The left-facing ones show the right-facing frames, most of them mirrored.
struct Pose {
    std::string_view name;
    bool mirrored = false;

    static constexpr Pose walk(Direction facing) { return of(facing, {"mvu", "mvd", "mvl", "mvr"}); }
    static constexpr Pose eat(Direction facing) { return of(facing, {"etu", "etd", "etl", "etr"}); }
    static constexpr Pose hit(Direction facing) { return of(facing, {"htu", "htd", "htl", "htr"}); }
    static constexpr Pose jump(Direction facing) { return of(facing, {"jpu", "jpd", "jpl", "jpr"}); }
    static constexpr Pose sleep(Direction facing) { return {of(facing, {"slu", "sld", "sll", "slr"}).name}; }
    static constexpr Pose fall(Direction facing) { return {of(facing, {"flu", "fld", "fll", "flr"}).name}; }

    // To the right only.
    static constexpr Pose slowRun() { return {"mvrslw"}; }
    static constexpr Pose fastRun() { return {"mvrfst"}; }

private:
    static constexpr Pose of(Direction facing, const std::array<std::string_view, 4>& names) {
        return {names[static_cast<std::size_t>(facing)], facing == Direction::left};
    }
};

/// A monkey has two frames, one at rest and one in action.
struct MonkeyPose {
    static constexpr Pose apl{"apl"};          ///< applauds, slowly and without end
    static constexpr Pose act{"act"};          ///< acts once, quickly
    static constexpr Pose actslow{"actslow"};  ///< acts once, slowly
    static constexpr Pose actrev{"actrev"};    ///< acts, and slowly comes to rest
    static constexpr Pose lp5{"lp5"};          ///< acts five times in a flurry
    static constexpr Pose lp0{"lp0"};          ///< acts without end
};

}  // namespace tufflo::park
