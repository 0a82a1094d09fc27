#pragma once

#include <span>

#include "art/toolkit/toolkit.h"
#include "frames/prototypes.h"

namespace tufflo::art {

/// One piece of the quest's land. What is drawn and what is walked on both follow from it. Lengths count from
/// the piece's upper left corner.
struct Terrain {
    QuestPiece piece;
    void (*draw)(const Canvas& canvas, const Terrain& terrain);
    /// The surface's y at a share of the way across; scenery has none.
    double (*heightAt)(double share) = nullptr;
    /// How far inside the piece's sides the surface begins and ends.
    int leftGap = 0;
    int rightGap = 0;

    double width() const { return piece.width * QuestTiles::size; }
    double height() const { return piece.height * QuestTiles::size; }
};

std::span<const Terrain> questTerrain();

}  // namespace tufflo::art
