// Bakes the pictures of the quest, the swipe game and the test beds.

#include "art/prototypes/prototypes.h"

using namespace tufflo::art;

int main(int argc, char** argv) {
    return runBaker(argc, argv, [](Portfolio& portfolio) {
        addQuestTiles(portfolio);
        addQuestWalker(portfolio);
        addQuestControls(portfolio);
        addSwipePictures(portfolio);
        addTestBedPictures(portfolio);
        addBackgroundSet(portfolio);
    });
}
