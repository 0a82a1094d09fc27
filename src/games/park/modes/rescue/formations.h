#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/tilemap/grid.h"

namespace tufflo::park {

/// In the order in which the waves come to know them.
enum class Formation {
    col,    ///< columns, here and there
    row,    ///< rows, here and there
    iclt,   ///< lines inclined from the top, starting in any lane
    iclb,   ///< lines inclined from the bottom, starting in any lane
    csqr,   ///< a block filled column by column
    rsqr,   ///< a block filled row by row
    itsqr,  ///< a block inclined from the top
    ibsqr,  ///< a block inclined from the bottom
};

/// Where the members of a group start, out of sight to the right. Without a formation they are scattered; in
/// a rush, so are the columns of `col` and the rows of `row`.
std::vector<Cell> placeGroup(Random& random, int count, std::optional<Formation> formation, bool rush);

}  // namespace tufflo::park
