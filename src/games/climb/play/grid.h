#pragma once

#include <optional>
#include <vector>

#include "games/climb/play/row.h"
#include "games/climb/play/trail.h"

namespace tufflo::climb {

/// The wall that is climbed. It has no end, but only a ring of rows: the one that has scrolled out at the
/// bottom comes back at the top with new tiles. Rows are numbered upwards, and the first to be climbed is 1.
class ClimbGrid : public Group {
public:
    /// The wall stays whole if it is lifted by no more than this.
    static constexpr float kMostLift = 90;

    /// With a goal, the row after so many is the finish, and above that is open air.
    ClimbGrid(Stage& stage, Kit& kit, const Choices& choices, std::optional<int> goal);

    /// The tile of the current row that a touch on this point of the screen judges, at whatever height.
    ClimbTile& judged(Vec2 point) const;

    /// Puts the climber on a tile of the current row and moves on to the next row. Answers whether there was
    /// an image left to show it.
    bool climb(const ClimbTile& tile);

    /// Works off some of the scrolling that the climbing has left owed.
    void scroll(double frameUnits);

private:
    ClimbRow& row(int number) const;
    void generate(int number);
    void lower(float distance);

    TileSet tiles_;
    std::optional<int> goal_;
    int rowsAhead_;  ///< in sight above the current one, when the wall is at rest
    std::vector<ClimbRow*> ring_;
    Trail* trail_;
    int lowest_;
    int current_ = 1;
    float newPosition_ = 0;  ///< the scroll distance still owed
};

}  // namespace tufflo::climb
