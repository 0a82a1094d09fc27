// Bakes the pictures of Zorbi Glido.

#include "art/flap/flyer/wardrobe.h"
#include "art/flap/interface/interface.h"
#include "art/flap/worlds/world.h"

int main(int argc, char** argv) {
    using namespace tufflo::art;
    // The callback only fills the portfolio, one part of the game after another; what runBaker
    // returns becomes the exit status.
    return runBaker(argc, argv, [](Portfolio& portfolio) {
        flap::addWardrobe(portfolio);
        flap::addWorlds(portfolio);
        flap::addTitles(portfolio);
        flap::addMenuPieces(portfolio);
        flap::addResults(portfolio);
    });
}
