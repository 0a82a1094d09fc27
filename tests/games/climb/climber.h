#pragma once

#include <optional>
#include <ostream>

#include "games/climb/climb.h"
#include "games/climb/play/row.h"
#include "support/driver.h"

namespace tufflo::test {

struct Shape {
    int width;
    int height;
};
inline constexpr Shape kShortPhone{320, 480};
inline constexpr Shape kTallPhone{320, 568};
inline constexpr Shape kTablet{360, 480};

struct ClimberOptions {
    Shape shape = kShortPhone;
    bool paid = true;  ///< so that no ad lies in the way
    std::uint64_t seed = 1;
};

/// Plays Zorbi Scalo by what is on the screen, and by touches alone.
class Climber : public Driver {
public:
    explicit Climber(const ClimberOptions& options = {});

    /// From the menu to the mode's intro.
    void choose(const climb::Mode& mode);
    /// From the menu to a game that waits for its first tap.
    void start(const climb::Mode& mode);
    void awaitResults() { awaitScene(kit().settings.scngov); }
    /// From the results.
    void returnToMenu();

    /// The tile to tap in the row above the climber. Throws a Fault when none is in sight.
    climb::ClimbTile& nextTile();
    /// Each tap takes so many frames.
    void climb(int tiles, int framesPerTap = 6);
    void tapWrongLane();
    /// A touch that takes no time, halfway down the screen.
    void touchAt(float x);

    /// What the game's clock reads.
    std::string clock();
    std::optional<double> finalScore() { return dynamic_cast<climb::Climb&>(app().family()).finalScore; }
    int tilesInSight(climb::TileKind kind);
};

}  // namespace tufflo::test
