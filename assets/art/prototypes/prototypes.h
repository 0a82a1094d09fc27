/*
 * Declares the steps that fill one portfolio with the prototypes' pictures, and a helper that adds
 * a single picture under the file name and size its PictureFile gives.
 */
#pragma once

#include "art/toolkit/toolkit.h"
#include "frames/prototypes.h"

namespace tufflo::art {

inline void addPicture(Portfolio& portfolio, const PictureFile& picture, Drawing drawing) {
    portfolio.picture(std::string(picture.file), picture.width, picture.height, std::move(drawing));
}

void addQuestTiles(Portfolio& portfolio);
void addQuestWalker(Portfolio& portfolio);
void addQuestControls(Portfolio& portfolio);
void addSwipePictures(Portfolio& portfolio);
void addTestBedPictures(Portfolio& portfolio);
void addBackgroundSet(Portfolio& portfolio);

}  // namespace tufflo::art
