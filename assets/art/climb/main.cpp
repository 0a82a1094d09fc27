// Bakes the pictures of the tile-climb game.

#include "art/climb/sheets.h"

using namespace tufflo::art;

int main(int argc, char** argv) {
    return runBaker(argc, argv, [](Portfolio& portfolio) {
        addTitles(portfolio);
        addClimbers(portfolio);
        addTiles(portfolio);
        addScenery(portfolio);
    });
}
