// The barn and the windmill.

#include "art/tiles/tile_art.h"

namespace tufflo::art::tiles {
namespace {

constexpr Tones kBarnRed{rgb(0xe2534f), rgb(0xb53a48), rgb(0xf47a68)};
constexpr Tones kSlate{rgb(0x77709c), rgb(0x574f7c), rgb(0x9d97bd)};
constexpr Tones kPlaster{palette::kCream, rgb(0xe6cba4), palette::kWhite};

void drawBarnDoors(const Canvas& canvas) {
    const Shape doors = box({-23, 0, 46, 42}, 1);
    canvas.flat(doors, kBarnRed.shade);
    // The frame is laid out for the right-hand door alone, x from 0 to 21.5, and `paired()`
    // supplies the left one. Its box and two diagonals form a single shape, so the crossing
    // strokes have no seams.
    const Shape frame =
        box({0, 1.5, 21.5, 39}) + line({{0, 1.5}, {21.5, 40.5}}) + line({{21.5, 1.5}, {0, 40.5}});
    canvas.inside(doors).stroke(frame.paired(), palette::kCream, 3);
    canvas.stroke(line({{0, 0}, {0, 42}}), palette::kPlum, 1);
}

void drawWindow(const Canvas& canvas, const Shape& opening) {
    canvas.flat(opening, palette::kSky, 3.4);
    canvas.stroke(opening, palette::kCream, 3.6);
    // The bars reach 12 units each way from the origin and are cut off by the opening. An opening
    // must therefore be centred on the origin, and the canvas moved to where the window belongs.
    canvas.inside(opening).stroke(line({{-12, 0}, {12, 0}}) + line({{0, -12}, {0, 12}}), palette::kCream,
                                  1.6);
}

void drawBarn(const Canvas& canvas, Tile) {
    canvas.shadow({1, 54}, 61, 8);
    // The roof line serves twice: moved down by 6 as the dark band under the eaves, and thickened
    // at the end as the roof itself. Its ends at x 55 overhang the walls, which stop at 51.
    const Points gable{{-55, 2}, {-38, -34}, {0, -54}, {38, -34}, {55, 2}};
    const Shape walls =
        polygon({{-51, 55}, {-51, -4}, {-37, -33}, {0, -52}, {37, -33}, {51, -4}, {51, 55}}, 2);
    canvas.paint(walls, kBarnRed, {.shade = 4});
    // Eleven plank lines, from -42.5 to 42.5 and so even about the middle. The step of 8.5 is
    // exact in binary, so no rounding error gathers in `x`.
    for (double x = -42.5; x < 45; x += 8.5) {
        canvas.inside(walls).stroke(line({{x, -55}, {x, 55}}), kBarnRed.shade.faded(0.55), 1);
    }
    canvas.inside(walls).stroke(line(gable).moved({0, 6}), kBarnRed.shade, 10);
    canvas.inside(walls).fill(box({46, -10, 6, 66}).paired(), palette::kCream);
    drawBarnDoors(canvas.at({0, 13}));
    drawWindow(canvas.at({0, -16}), circle({}, 10));
    for (const double x : {-35.0, 35.0}) drawWindow(canvas.at({x, 25}), box(Box::around({}, 10, 13), 1));
    // The roof goes on last because it has to cover the upper edge of the walls and the ends of
    // the plank lines.
    canvas.paint(line(gable).thickened(10), kSlate, {.shade = 3});
}

void drawSail(const Canvas& canvas) {
    // The sail points straight up with its root on the origin, so turning the canvas swings it
    // about the hub. The spar is drawn after the cloth and covers the cloth's inner edge at x 0.
    const Shape cloth = polygon({{0, -11}, {10, -12}, {13, -41}, {0, -41}}, 1.5);
    canvas.flat(cloth, palette::kWhite, 1.4);
    for (const double y : {-19.0, -26.5, -34.0}) {
        canvas.inside(cloth).stroke(line({{0, y}, {14, y}}), palette::kWood.light, 1.2);
    }
    canvas.flat(capsule({}, {0, -42}, 2.8), palette::kWood.base, 1.3);
}

void drawWindmill(const Canvas& canvas, Tile) {
    canvas.shadow({1, 54}, 39, 8);
    const Shape tower = path("M-18 -18 H18 L31 52 Q0 60 -31 52 Z");
    canvas.paint(tower, kPlaster, {.shade = 8});
    for (const Point stone : Points{{-22, 40}, {-18, 46}, {14, 34}, {17, 43}, {-16, 24}}) {
        canvas.fill(box({stone.x, stone.y, 7, 3.5}, 1.5), kPlaster.shade);
    }
    canvas.paint(path("M-8 56 V41 C-8 30 8 30 8 41 V56 Z"), palette::kWood, {.shade = 2});
    canvas.fill(circle({4, 46}, 1.1), palette::kPlum);
    drawWindow(canvas.at({0, 16}), circle({}, 5.5));
    // The cap reaches down past y -13 and hides the flat top of the tower at -18, so it must
    // follow the tower.
    canvas.paint(path("M-23 -13 C-22 -34 -9 -42 0 -46 C9 -42 22 -34 23 -13 Q0 -7 -23 -13 Z"), kBarnRed);

    const Canvas hub = canvas.at({0, -20});
    // The sails stand at 37, 127, 217 and 307 degrees. The gold boss comes after them to cover the
    // four roots.
    for (int sail = 0; sail < 4; ++sail) drawSail(hub.rotated(37 + 90 * sail));
    hub.paint(circle({}, 4.5), palette::kGold, {.highlight = Highlight::spot});
}

}  // namespace

TileDrawings buildingDrawings() {
    return {{"barn", drawBarn}, {"windmill", drawWindmill}};
}

}  // namespace tufflo::art::tiles
