#pragma once

#include "art/toolkit/toolkit.h"
#include "frames/park_interface.h"

// The sheep games' logos, tiles and hints.

namespace tufflo::art {

inline void addToParkSheet(Portfolio& portfolio, const SheetFrame& frame, Drawing drawing) {
    portfolio.sheet("_imgTFLPrk/TFLPrkshUI" + std::string(frame.sheet.suffix) + ".png")
        .draw(frame, std::move(drawing));
}

/// The modes in the order of their boards.
constexpr std::string_view kParkModes[]{"TMch", "TRsc", "TPrd", "TChs", "TJog", "TSpr", "TBlt"};

void addParkTitles(Portfolio& portfolio);
void addParkTiles(Portfolio& portfolio);
void addParkHints(Portfolio& portfolio);

}  // namespace tufflo::art
