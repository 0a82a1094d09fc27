/*
 * Turns a sheet's place and suffix into the name under which the portfolio keeps it, and declares
 * the functions that fill the sheets.
 */
#pragma once

#include "art/toolkit/toolkit.h"
#include "frames/climb.h"

// The sheets of the tile-climb game.

namespace tufflo::art {

// A place that is neither interface nor gameplay gets "WD".
inline Sheet& climbSheet(Portfolio& portfolio, const SheetName& name) {
    const std::string place = name.place == SheetPlace::interface  ? "UI"
                              : name.place == SheetPlace::gameplay ? "GP"
                                                                   : "WD";
    return portfolio.sheet("_imgZScl/ZSclsh" + place + std::string(name.suffix) + ".png");
}

void addTitles(Portfolio& portfolio);
void addClimbers(Portfolio& portfolio);
void addTiles(Portfolio& portfolio);
void addScenery(Portfolio& portfolio);

}  // namespace tufflo::art
