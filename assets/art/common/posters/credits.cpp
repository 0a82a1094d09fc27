/*
 * Draws the credits, the maker's logo and the caption over the promotions, and adds them to one
 * sheet. The logo is a drawing in its own right that the credits reuse at a smaller scale, so a
 * change to it shows in both frames. Each picture is layered from back to front.
 */
#include "art/common/posters/actors.h"
#include "art/common/posters/posters.h"
#include "frames/common.h"

namespace tufflo::art {

namespace {

using namespace palette;

/// The heads of the two brands over a ribbon.
void drawMakerLogo(const Canvas& canvas) {
    const Shape sky = circle({0, -8}, 45);
    canvas.paint(puff({0, -8}, 53, 53, 16), kGold, {.outline = 2, .shade = 2.5});
    // The gradient can end at y 20 although the disc goes on to 37, because the ribbon covers the
    // middle from 16 down.
    canvas.flat(sky, vertical(-52, kBlue.base, 20, kSky.lighter()));
    // Clipping to the same circle keeps the rays off the gold rim.
    scenery::drawRays(canvas.inside(sky).at({0, 10}), kWhite.faded(0.25));
    drawMonkeyHead(canvas.at({21, -10}).rotated(12).scaled(1.75), MonkeyRole::melonThrower,
                   {Eyes::open, Mouth::grin});
    drawSheepHead(canvas.at({-21, -4}).rotated(-11).scaled(2.05), SheepLook::white);
    // The tails are painted before the ribbon, which ends at x 51 and leaves their last 10 units
    // showing on each side.
    canvas.paint(polygon({{40, 26}, {61, 26}, {56, 38}, {61, 50}, {40, 50}}, 1.5).paired(), kRed.shade);
    canvas.paint(box({-51, 16, 102, 39}, 7), kRed, {.outline = 2, .shade = 3});
    write(canvas, "Tufflo", {0, 29}, {.size = 26, .bounce = 0.5});
    write(canvas, "GAMES", {0, 47}, {.size = 11, .tones = kGold, .edge = 0.15, .spacing = 0.22});
}

/// It lies on a theme's panel, so it has no background of its own.
void drawCredits(const Canvas& canvas) {
    // At this scale and height the ribbon's foot, at 55 in the logo, comes to about y -16, clear
    // of the thanks below.
    drawMakerLogo(canvas.at({0, -66}).scaled(0.9));
    write(canvas, "Thanks for playing!", {0, 9}, {.size = 24, .tones = kGold, .bounce = 0.5});
    write(canvas, "Games, art and tunes by the Tufflo team", {0, 33},
          {.size = 12, .tones = kCream, .edge = 0.13});

    const Canvas curtainCall = canvas.at({0, 100});
    // The meadow is painted first, and the actors then stand at or near its middle line.
    curtainCall.paint(ellipse({0, -1}, 122, 10), {kMeadow, kGreen.shade}, {.shade = 3});
    vignette::wolf(curtainCall.at({-82, 0}).scaled(0.82), WolfLook::plain, vignette::trot(0));
    vignette::sheep(curtainCall.at({-37, 2}).scaled(0.95), SheepLook::pink, {}, SpriteView::front);
    vignette::sheep(curtainCall.at({0, 3}).scaled(1.1), SheepLook::white, {.face{Eyes::happy, Mouth::grin}},
                    SpriteView::front);
    vignette::sheep(curtainCall.at({37, 2}).scaled(0.95), SheepLook::blue, {}, SpriteView::front);
    // This call does not go through a vignette wrapper, which would shift the figure to its ground
    // line, so the height is set here by hand.
    drawMonkeyCheering(curtainCall.at({82, -23}).scaled(0.86), MonkeyRole::melonThrower, 1, 1);
}

void drawPromotionCaption(const Canvas& canvas) {
    write(canvas, "More fun for you!", {0, -10},
          {.size = 26, .tones = kGold, .maxWidth = 236, .bounce = 0.7});
    write(canvas, "Tap a game to get it", {0, 16}, {.size = 16, .edge = 0.13});
}

}  // namespace

void addCredits(Portfolio& portfolio) {
    Sheet& sheet = portfolio.sheet("_imgCommon/cmmsh_crd.png");
    sheet.draw(Credits::picture, drawCredits);
    sheet.draw(Credits::makerLogo, drawMakerLogo);
    sheet.draw(Credits::promotionCaption, drawPromotionCaption);
}

}  // namespace tufflo::art
