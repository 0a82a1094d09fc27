/*
 * Composes posters, banners and animated icons from the data of each game and hands them to the
 * portfolio as drawings. A card is built from the back: mount, landscape, figures, then lettering.
 * The helpers pass on canvases that are already clipped or zoomed, so the caller has to pick the
 * right one: figures go on the stage, text on the window.
 */
#include "art/common/glyphs.h"
#include "art/common/posters/posters.h"
#include "frames/common.h"

namespace tufflo::art {

namespace {

using namespace palette;

constexpr Box kPoster = Box::around({}, 320, 192);
// At 5 to 1 it has the proportions of the 250 by 50 image in the page below.
constexpr Box kBanner = Box::around({}, 320, 64);

/// Shown by a web view of 320 by 50 with no background.
constexpr std::string_view kBannerPage = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=320, initial-scale=1">
<title>More games</title>
<style>body { margin: 0; background: transparent; } img { display: block; margin: auto; }</style>
</head>
<body><img src="ads_lb_banner@2x.png" width="250" height="50" alt="Tufflo Park"></body>
</html>
)";

/// Draws the cream mount of a card, and returns the view into its window.
Canvas drawMount(const Canvas& canvas, const Box& card, double radius) {
    canvas.paint(box(card.inset(2.5), radius), {kCream, kSand.shade}, {.shade = 1.5});
    // The window lies 4 units further in than the mount, hence a radius smaller by 4.
    const Shape window = box(card.inset(6.5), radius - 4);
    canvas.stroke(window, kPlum, 2.4);
    // The view is clipped but keeps the coordinates of the card.
    return canvas.inside(window);
}

/// A stage with its origin at `footing`, in front of the game's landscape.
Canvas setStage(const Canvas& canvas, const Game& game, const Box& area, Point footing, double zoom) {
    Canvas stage = canvas.at(footing).scaled(zoom);
    // Undoes the shift and zoom, so that the landscape covers exactly `area`. For the poster the
    // left edge becomes -160 / 1.7 = -94, which leaves room for company reaching 90 units out.
    const Point corner = (area.at(0, 0) - footing) / zoom;
    scenery::drawLandscape(stage, {corner.x, corner.y, area.width / zoom, area.height / zoom},
                           game.landscape);
    return stage;
}

void drawFullName(const Canvas& canvas, const Game& game, Point centre, double size) {
    const Lettering brand{.size = size, .bounce = 0.6};
    const Lettering name{.size = size, .tones = game.tones, .bounce = 0.6};
    // Each part is moved by half of the other's width plus half the gap, which centres the whole.
    // With widths of 100 and 60 and a gap of 14, the brand spans -87 to 13 and the name 27 to 87.
    const double gap = size * 0.34;
    write(canvas, game.brand, centre - Point{(textShape(game.name, name).bounds().width + gap) / 2, 0},
          brand);
    write(canvas, game.name, centre + Point{(textShape(game.brand, brand).bounds().width + gap) / 2, 0},
          name);
}

void drawPoster(const Canvas& canvas, const Game& game) {
    const Canvas window = drawMount(canvas, kPoster, 16);
    const Canvas stage = setStage(window, game, kPoster, {0, 57}, 1.7);
    // Called without a check, so every game needs a company function. It comes before the hero,
    // who stands in front.
    game.drawCompany(stage);
    game.drawHero(stage, 0);
    drawFullName(window, game, {0, -62}, 41);
    write(window, game.slogan, {0, 75}, {.size = 16, .tones = kCream, .edge = 0.14});
}

void drawBanner(const Canvas& canvas, const Game& game) {
    const Canvas window = drawMount(canvas, kBanner, 13);
    const Canvas stage = setStage(window, game, kBanner, {0, 22}, 1.05);
    // There is no room for company here: the hero stands at the left, the play mark at the right,
    // and the text between them.
    game.drawHero(stage.at({-113, 0}).scaled(0.86), 0);
    drawFullName(window, game, {8, -8}, 26);
    write(window, game.slogan, {8, 15}, {.size = 12.5, .tones = kCream, .edge = 0.15});
    window.paint(circle({130, 0}, 16), kGreen, {.shade = 3.5});
    glyph::play(window.at({130.5, -1}).scaled(0.9));
}

/// The icon frame of a theme covers its edge.
void drawAnimatedIcon(const Canvas& canvas, const Game& game, double phase) {
    drawEmblem(canvas, game, canvas.frame().inset(3.5), 12, phase);
}

std::string fileOf(const SheetName& sheet) {
    return "_imgCommon/cmmsh" + std::string(sheet.suffix) + ".png";
}

void addToPage(Portfolio& portfolio, const SheetFrame& frame, Drawing drawing) {
    portfolio.sheet(fileOf(frame.sheet), frame.sheet.side).draw(frame, std::move(drawing));
}

}  // namespace

void drawEmblem(const Canvas& canvas, const Game& game, const Box& window, double cornerRadius,
                double phase) {
    const Canvas view = canvas.inside(box(window, cornerRadius));
    // The window is 62 units wide, which leaves 3 units on either side of a hero who keeps within
    // 28. In a square window, 0.88 of the height gives him about 54 units above his feet.
    game.drawHero(setStage(view, game, window, window.at(0.5, 0.88), window.width / 62), phase);
}

void addPromotions(Portfolio& portfolio) {
    const auto games = allGames();
    // The slot is the index into the games, so their order decides who is promoted, and there must
    // be at least as many games as slots.
    for (int slot = 0; slot < Promotion::large.count; ++slot) {
        const Game game = games[slot];
        addToPage(portfolio, Promotion::large[slot], [=](const Canvas& canvas) { drawPoster(canvas, game); });
        addToPage(portfolio, Promotion::banner[slot],
                  [=](const Canvas& canvas) { drawBanner(canvas, game); });
    }
    for (int slot = 0; slot < Promotion::iconCount; ++slot) {
        const Promotion::IconLoop loop = Promotion::icon(slot);
        // The step is the phase too. NOLINTNEXTLINE(modernize-loop-convert)
        for (std::size_t step = 0; step < loop.size(); ++step) {
            // The phase stops short of 1: eight steps would run from 0 to 0.875. The factor 1.0
            // keeps the division from being done in whole numbers.
            addToPage(portfolio, loop[step],
                      [game = games[slot], phase = 1.0 * step / loop.size()](const Canvas& canvas) {
                          drawAnimatedIcon(canvas, game, phase);
                      });
        }
    }
    for (const Game& game : games) {
        // The poster is laid out at 320 by 192, so a scale of 2 fills this picture.
        portfolio.picture(
            "_img" + std::string(game.code) + "/ads_creative.png", 640, 384,
            [game](const Canvas& canvas) { drawPoster(canvas.scaled(2), game); }, Resolutions::plainOnly);
    }
    portfolio.picture("ads_lb_banner.png", 320, 64,
                      [](const Canvas& canvas) { drawBanner(canvas, gameOf("TFLPrk")); });
    portfolio.document("ads_lb_banner.html", kBannerPage);
}

}  // namespace tufflo::art
