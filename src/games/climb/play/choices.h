#pragma once

#include "state/status.h"

namespace tufflo::climb {

/// The looks that the player has chosen in the menu, each from 1 to 4.
struct Choices {
    explicit Choices(const Status& status)
        : chr(status.cur_chr), tileO(status.cur_tileO), tileX(status.cur_tileX) {}

    int chr;    ///< the character
    int tileO;  ///< the style of the tiles to tap
    int tileX;  ///< the style of the tiles to avoid
};

}  // namespace tufflo::climb
