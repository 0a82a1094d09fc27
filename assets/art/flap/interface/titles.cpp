// The logo and the banners. They are 512 wide, but a narrow phone shows only their middle 320.

#include "art/flap/flyer/wardrobe.h"
#include "art/flap/interface/bamboo.h"
#include "art/flap/interface/interface.h"
#include "art/flap/sheets.h"

namespace tufflo::art::flap {

namespace {

using namespace palette;

struct Banner {
    SheetFrame frame;
    std::string_view text;
    Tones tones;
};

constexpr std::array kBanners{
    Banner{FlapTitle::getReady, "Get Ready!", kGold},
    Banner{FlapTitle::gameOver, "Game Over", {rgb(0xff8a5c), rgb(0xe8563f)}},
    Banner{FlapTitle::custom, "Custom", kWool},
    Banner{FlapTitle::leaderboard, "Leaderboard", kGold},
};

void drawBanner(const Canvas& canvas, const Banner& banner) {
    const Lettering style{.size = 42, .tones = banner.tones, .maxWidth = 246, .bounce = 0.7};
    // Measured with the same style that writes the text, so any narrowing to maxWidth is included.
    // At the full 246 the sprigs start 121 from the middle and reach 151 at most, inside the 160
    // that a narrow phone shows.
    const double halfWidth = textShape(banner.text, style).bounds().width / 2;
    canvas.bordered(2, kWhite, [&] {
        for (const double side : {-1, 1})
            drawSprig(canvas.scaled(side, 1).at({halfWidth - 2, 3}).rotated(-10), 30);
        write(canvas, banner.text, {0, -2}, style);
    });
}

void drawLogo(const Canvas& canvas) {
    canvas.bordered(2.5, kWhite, [&] {
        // Only the lettering, its leaves and the cane share this tilt. The flyer is placed on the
        // untilted canvas, and comes last so that it lies over the words.
        const Canvas words = canvas.rotated(-4);
        drawSprig(words.at({-104, -18}).rotated(196), 42);
        drawSprig(words.at({96, 34}).rotated(-4), 42);
        drawCane(words, {-132, 38}, {110, 38}, 11);
        write(words, "Zorbi", {-40, -27}, {.size = 54, .bounce = 0.8});
        write(words, "Glido", {2, 22}, {.size = 66, .tones = kGold, .bounce = 0.8});
        drawFlyer(canvas.at({100, -26}).rotated(-14).scaled(1.45));
    });
}

}  // namespace

void addTitles(Portfolio& portfolio) {
    addPicture(portfolio, FlapTitle::logo, drawLogo);
    for (const Banner& banner : kBanners) {
        // The banner is captured by copy, so the drawing does not depend on the loop's reference.
        addPicture(portfolio, banner.frame, [banner](const Canvas& canvas) { drawBanner(canvas, banner); });
    }
}

}  // namespace tufflo::art::flap
