/*
 * Adds a 256-pixel icon for each game and one of 152 pixels for a single game, all through one
 * routine whose measures are shares of the side.
 */
#include "art/common/posters/posters.h"

namespace tufflo::art {

namespace {

void addIcon(Portfolio& portfolio, const std::string& file, int side, const Game& game) {
    const auto draw = [game, side](const Canvas& canvas) {
        const Box plate = canvas.frame().inset(side * 0.04);
        // Taking the rim off the radius keeps the corners parallel: a side of 256 gives 53.8
        // outside and 46.6 inside.
        const double radius = side * 0.21, rim = side * 0.028;
        canvas.paint(box(plate, radius), {palette::kCream, palette::kSand.shade},
                     {.outline = side * 0.018, .shade = rim / 2});
        drawEmblem(canvas, game, plate.inset(rim), radius - rim);
        canvas.stroke(box(plate.inset(rim), radius - rim), palette::kPlum, side * 0.012);
    };
    portfolio.picture(file, side, side, draw, Resolutions::plainOnly);
}

}  // namespace

void addProgramIcons(Portfolio& portfolio) {
    for (const Game& game : allGames())
        addIcon(portfolio, "icons/" + std::string(game.code) + ".png", 256, game);
    addIcon(portfolio, "Icon-152.png", 152, gameOf("TFLPrk"));
}

}  // namespace tufflo::art
