#pragma once

#include "art/common/posters/games.h"

// The pictures in which the games and their maker present themselves.

namespace tufflo::art {

/// The hero in his landscape, filling the square window.
void drawEmblem(const Canvas& canvas, const Game& game, const Box& window, double cornerRadius,
                double phase = 0);

/// The large promotions, the banners and the animated icons; the pictures and the page that go to other
/// programs.
void addPromotions(Portfolio& portfolio);
void addProgramIcons(Portfolio& portfolio);
void addCredits(Portfolio& portfolio);

}  // namespace tufflo::art
