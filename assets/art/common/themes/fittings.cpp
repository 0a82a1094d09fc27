// Whatever shares the button sheet without being a button: money, marks, slots and the slider.

#include "art/common/glyphs.h"
#include "art/common/themes/theme.h"
#include "frames/common.h"
#include "frames/theme.h"

namespace tufflo::art {

namespace {

using namespace palette;

constexpr Tones kGem{rgb(0x4fd8f5), rgb(0x2a9bd8), rgb(0xc2f6ff)};

void drawGlint(const Canvas& canvas, Point centre) {
    // Four points, with an inner radius far smaller than the outer one, make a sparkle.
    canvas.flat(star(centre, 5, 1.5, 4, 0.6), kWhite, 0.9);
}

void drawCoin(const Canvas& canvas) {
    canvas.paint(circle({}, 17.5), kGold, {.shade = 2.4});
    canvas.fill(circle({}, 12.8), kOrange.shade);
    // The lighter disc is moved down and to the right within the same circle, which leaves a dark
    // crescent at the upper left, as if the middle were sunk.
    canvas.inside(circle({}, 12.8)).fill(circle({0.5, 1.6}, 12.8), kGold.shade);
    canvas.paint(star({0, 0.8}, 10.5, 5.2, 5, 1.6), {kGold.light, kGold.base}, {.outline = 0, .shade = 1.4});
    drawGlint(canvas, {12, -12});
}

void drawGem(const Canvas& canvas) {
    // Only the right half is given; `opposite` mirrors each point for the left.
    const Point tip{0, 18}, girdle{19, -4}, table{10, -15}, facet{7, -4};
    const auto opposite = [](Point point) { return Point{-point.x, point.y}; };
    const Shape stone = polygon({tip, girdle, table, opposite(table), opposite(girdle)}, 2);
    // This colour remains on the three facets that are not painted below: the outer one at the
    // upper right, the lower left one, and the one left of the top triangle.
    canvas.flat(stone, kGem.base);
    const Canvas faces = canvas.inside(stone);
    faces.fill(polygon({tip, girdle, facet}) + polygon({facet, {0, table.y}, table}), kGem.shade);
    faces.fill(polygon({tip, facet, opposite(facet)}), kGem.base.lighter(0.3));
    faces.fill(polygon({facet, {0, table.y}, opposite(facet)}) +
                   polygon({opposite(girdle), opposite(table), opposite(facet)}),
               kGem.light);
    drawGlint(canvas, {13, -13});
}

void drawMuteMark(const Canvas& canvas) {
    // The bar ends 14.8 units from the centre, beyond the ring's inner radius of 14, so both join
    // into one shape with a single outline.
    canvas.paint(ring({}, 18, 14) + capsule({-10.5, -10.5}, {10.5, 10.5}, 4), kRed, {.shade = 1.2});
}

void drawNotOwned(const Canvas& canvas) {
    glyph::padlock(canvas.scaled(1.2));
}

void drawOwned(const Canvas& canvas) {
    canvas.paint(circle({}, 13.2), kGreen, {.shade = 2.6});
    glyph::tick(canvas.at({0, -0.6}).scaled(0.85));
}

/// Sunk into the panel, so its upper edge casts the shade.
void drawHollow(const Canvas& canvas, const Shape& shape, Color floor) {
    canvas.flat(shape, floor.darker(0.45), 1.2);
    canvas.inside(shape).fill(shape.moved({0, 2.5}), floor);
}

/// Drawn at the width at which it is shown, and squeezed into its frame.
void drawCarouselWindow(const Canvas& canvas, const Theme& theme) {
    constexpr Box kShown = Box::around({}, 176, 64);
    // Only the width is squeezed: a frame 88 wide halves it. Corners and rims look right again
    // once the picture is stretched to 176. The height is not adapted and must be 64.
    const Canvas squeezed = canvas.scaled(canvas.frame().width / kShown.width, 1);
    squeezed.paint(box(kShown.inset(4.4, 3), 12), theme.timber, {.shade = 1.6});
    drawHollow(squeezed, box(kShown.inset(8.6, 7), 8), mix(theme.hollow, kCream, 0.3));
    squeezed.glow({}, 25, kCream.faded(0.6));
}

void drawIconFrame(const Canvas& canvas, const Theme& theme) {
    const Box outer = canvas.frame().inset(2.2);
    // The middle is cut out, so a picture beneath shows through. The band is 3 units thick, which
    // takes the inner radius from 14 to 11.
    const Shape rim = box(outer, 14).without(box(outer.inset(3), 11));
    canvas.paint(rim, theme.timber, {.outline = 1.4, .shade = 1});
    theme.drawGrain(canvas.inside(rim), outer);
}

void drawSlot(const Canvas& canvas, const Theme& theme, Color floor, void (*drawContent)(const Canvas&)) {
    // The slot starts 5 units in, while the frame's band reaches to 5.2, so its edge is hidden
    // under the band.
    const Shape slot = box(canvas.frame().inset(5), 11);
    drawHollow(canvas, slot, floor);
    // Clipped to the slot, so large content cannot spill over; the frame comes last to cover the
    // seam.
    drawContent(canvas.inside(slot));
    drawIconFrame(canvas, theme);
}

void drawGhostOfGame(const Canvas& canvas) {
    canvas.faded(0.25, [&] { glyph::gamepad(canvas.scaled(1.5)); });
}

void drawStranger(const Canvas& canvas) {
    glyph::person(canvas.at({0, 7}).scaled(2.3));
}

void drawCrown(const Canvas& canvas) {
    canvas.glow({}, 28, kCream);
    Shape crown = polygon({{-15, 14}, {-18, -8}, {-8, 1}, {0, -13}, {8, 1}, {18, -8}, {15, 14}}, 1.5);
    // Balls and crown are joined before painting, so one outline runs round them all.
    canvas.paint(crown + circle({17.5, -9}, 3).paired() + circle({0, -14}, 3.2), kGold, {.shade = 3});
    canvas.paint(ellipse({0, 5}, 3.2, 4), kRed, {.outline = 1});
    canvas.flat(circle({9.5, 6.5}, 2).paired(), kGem.base, 1);
}

// Shared by track and fill, so that the fill lies exactly in the groove as long as both frames
// have the same size.
Box sliderGroove(const Canvas& canvas) {
    return canvas.frame().inset(6, 8);
}

void drawSliderTrack(const Canvas& canvas, const Theme& theme) {
    // A negative inset widens the box: the timber reaches 3.4 units beyond the groove on each
    // side.
    canvas.paint(box(sliderGroove(canvas).inset(-3.4), 12), theme.timber, {.shade = 1.4});
    drawHollow(canvas, box(sliderGroove(canvas), 12), theme.hollow);
}

void drawSliderFill(const Canvas& canvas, const Theme& theme) {
    canvas.paint(box(sliderGroove(canvas), 12), theme.go, {.outline = 1.2, .shade = 2.2});
}

void drawSliderHandle(const Canvas& canvas, const Theme& theme) {
    canvas.paint(circle({}, 12.6), theme.timber, {.shade = 2});
    canvas.paint(circle({0, -0.4}, 8), theme.usual, {.outline = 1.1, .highlight = Highlight::spot});
}

}  // namespace

void addFittings(Portfolio& portfolio, const Theme& theme) {
    Sheet& sheet = portfolio.sheet(theme.file(ThemeButton::sheet));
    // Adapts a drawing that needs a theme to one that takes only a canvas. Further details follow
    // the theme: the empty slot ends up as drawSlot(canvas, theme, theme.hollow, drawGhostOfGame).
    // The inner capture copies theme and details, so the drawing does not refer back to this call.
    const auto themed = [&](const SheetFrame& frame, auto draw, auto... details) {
        sheet.draw(frame, [=](const Canvas& canvas) { draw(canvas, theme, details...); });
    };
    // These take only a canvas and look the same in every theme.
    sheet.draw(ThemeButton::coin, drawCoin);
    sheet.draw(ThemeButton::gem, drawGem);
    sheet.draw(ThemeButton::muteMark, drawMuteMark);
    sheet.draw(ThemeButton::notOwned, drawNotOwned);
    sheet.draw(ThemeButton::owned, drawOwned);
    themed(ThemeButton::carouselWindow, drawCarouselWindow);
    themed(ThemeButton::iconFrame, drawIconFrame);
    // The three slots differ only in floor colour and content.
    themed(ThemeButton::emptyIconSlot, drawSlot, theme.hollow, drawGhostOfGame);
    themed(ThemeButton::friendPlaceholder, drawSlot, theme.social.base, drawStranger);
    themed(ThemeButton::allFriendsPassed, drawSlot, theme.extra.base, drawCrown);
    themed(ThemeSlider::track, drawSliderTrack);
    themed(ThemeSlider::fill, drawSliderFill);
    themed(ThemeSlider::handle, drawSliderHandle);
}

void addCommonFittings(Portfolio& portfolio) {
    // The same drawings go to a sheet that belongs to no theme, so the carousel window, which
    // needs one, borrows the jungle's timber and hollow.
    Sheet& sheet = portfolio.sheet("_imgCommon/cmmsh_btn.png");
    sheet.draw(CommonButton::coin, drawCoin);
    sheet.draw(CommonButton::gem, drawGem);
    sheet.draw(CommonButton::notOwned, drawNotOwned);
    sheet.draw(CommonButton::owned, drawOwned);
    sheet.draw(CommonButton::carouselWindow,
               [](const Canvas& canvas) { drawCarouselWindow(canvas, jungleTheme()); });
}

}  // namespace tufflo::art
