// Bakes the creatures and effects of the sheep games.

#include "art/park_sprites/sheets.h"

using namespace tufflo::art;

int main(int argc, char** argv) {
    return runBaker(argc, argv, [](Portfolio& portfolio) {
        addCreatures(portfolio);
        addMarkers(portfolio);
        addParticles(portfolio);
    });
}
