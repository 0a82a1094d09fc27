// The tap hint, the difficulty labels, and the badge, picture and button of the full version.

#include "art/flap/flyer/wardrobe.h"
#include "art/flap/interface/bamboo.h"
#include "art/flap/interface/interface.h"
#include "art/flap/sheets.h"
#include "art/flap/worlds/world.h"

namespace tufflo::art::flap {

namespace {

using namespace palette;

struct Difficulty {
    std::string_view name;
    Tones tones;
};

// A level is an index into this list, so the order has to match the frames of the run, and the
// bars lit rise with it.
constexpr std::array<Difficulty, FlapInterface::difficulties.count> kDifficulties{
    {{"Easy", kGreen}, {"Normal", kBlue}, {"Hard", kOrange}, {"Insane", kRed}}};

/// A gloved hand with the tip of its pointing finger at the origin.
void drawPointingHand(const Canvas& canvas) {
    // The parts are summed into one shape and painted once, so no outline crosses the hand where
    // finger, palm and thumb join.
    Shape glove = capsule({0, 4}, {0, 26}, 9) + box({-5, 20, 28, 22}, 9) + capsule({-11, 24}, {-1, 35}, 8.5);
    // The first point names its type because the type of the list is deduced from it; the bare
    // pairs could not supply one.
    for (const Point knuckle : {Point{7.5, 19}, {14, 20.5}, {19.5, 23}}) glove += circle(knuckle, 4.2);
    canvas.paint(glove, kWool);
    canvas.stroke(path("M4.4 17V24M11 18V25M17 20V26"), kPlum, 1.1);
    canvas.paint(box({-3, 40, 24, 7}, 3), kOrange);
}

/// The left of the picture is empty at the height where the waiting flyer hangs.
void drawTapHint(const Canvas& canvas) {
    const Shape hop = path("M-26-24Q-6-78 22-48Q34-82 64-72");
    canvas.bordered(1.5, kPlum, [&] {
        canvas.stroke(hop, kWhite, 3.5);
        canvas.at({66, -71}).rotated(20).fill(polygon({{-5, -9}, {11, 0}, {-5, 9}}, 2), kWhite);
    });

    const Canvas touch = canvas.at({0, 22});
    touch.bordered(1.3, kPlum, [&] { touch.stroke(circle({}, 11) + arc({}, 19, 200, 340), kGold.base, 3); });
    // The finger's tip is the hand's origin, so the turn leaves it on the centre of the rings.
    drawPointingHand(touch.rotated(-12));
    for (const double side : {-1, 1}) {
        const Canvas tag = canvas.at({side * 58, 40});
        // Only the shape is mirrored, because mirroring the canvas would reverse the word. The
        // tags point inwards, with their tips at x -26 and 26, and the word is moved 2 outwards,
        // away from the tip.
        tag.paint(polygon({{-32, 0}, {-20, -13}, {28, -13}, {28, 13}, {-20, 13}}, 4).scaled(side, 1), kRed);
        write(tag, "TAP", {side * 2, -1}, {.size = 17});
    }
}

/// The level's name, and as many of four bars lit as its number.
void drawDifficulty(const Canvas& canvas, int level) {
    const auto& [name, tones] = kDifficulties[level];
    canvas.paint(box(Box::around({}, 108, 27), 11), tones);
    // Centred on -14 and at most 68 wide, the name ends by x 20 and keeps clear of the first bar
    // at 24.
    write(canvas, name, {-14, -1.5}, {.size = 17, .maxWidth = 68});
    for (int bar = 0; bar < FlapInterface::difficulties.count; ++bar) {
        // The bars are 5, 8, 11 and 14 high and share a foot at y 6, since the top is 6 less the
        // height. Level 1 lights bars 0 and 1; the others take the label's shade.
        const double height = 5 + 3 * bar;
        canvas.flat(box({24.0 + 6 * bar, 6 - height, 3.6, height}, 1), bar <= level ? kWhite : tones.shade,
                    1);
    }
}

void drawPlusBadge(const Canvas& canvas) {
    // The ribbon's tails start at x 30 and the plate reaches 40, so the plate has to follow to
    // hide their inner ends.
    canvas.paint(path("M30-8H56L49 2L56 12H30Z").paired(), kRed.shade);
    canvas.paint(box({-40, -13, 80, 23}, 4), kRed);
    write(canvas, "PLUS", {0, -2.5}, {.size = 20, .tones = kGold, .spacing = 0.06});
}

/// Outfits and a world that only the full version has.
void drawFullVersionPicture(const Canvas& canvas) {
    const Box window{-86, -50, 172, 96};
    drawView(canvas, space(), window);
    // The canes are centred on the window's edges and cover the cut edge of the view.
    drawBambooFrame(canvas, window, 7);
    canvas.bordered(1.5, kWhite, [&] {
        // The butterfly wings are passed as the pack, which drawFlyer draws first, so they show
        // from behind the body. The wing must be set to null, or the default kWings[0] would
        // appear as well. All these numbers are places in the carousels and change their meaning
        // if a list is reordered.
        drawFlyer(canvas.at({-46, 8}).rotated(-10), {.pack = kWings[11],
                                                     .tail = kTails[9],
                                                     .body = kBodies[6],
                                                     .hat = kHeadwear[8],
                                                     .wing = nullptr,
                                                     .arm = kArms[4]});
        drawFlyer(canvas.at({50, 10}).rotated(8), {.tail = kTails[7],
                                                   .body = kBodies[7],
                                                   .hat = kHeadwear[11],
                                                   .wing = kWings[14],
                                                   .arm = kArms[7]});
        // Last and slightly larger, so this flyer stands in front of the other two.
        drawFlyer(canvas.at({4, -10}).scaled(1.15), {.tail = kTails[8],
                                                     .body = kBodies[8],
                                                     .hat = kHeadwear[9],
                                                     .wing = kWings[15],
                                                     .arm = kArms[6]});
    });
    drawPlusBadge(canvas.at({0, 47}));
}

void drawFullVersionButton(const Canvas& canvas) {
    canvas.paint(box(Box::around({}, 116, 48), 14), kViolet, {.outline = 2});
    write(canvas, "Get the", {0, -12}, {.size = 14});
    write(canvas, "Full Version", {0, 6}, {.size = 19, .tones = kGold, .maxWidth = 108});
}

}  // namespace

void addMenuPieces(Portfolio& portfolio) {
    addPicture(portfolio, FlapInterface::tapHint, drawTapHint);
    addPictures(portfolio, FlapInterface::difficulties, drawDifficulty);
    addPicture(portfolio, FlapInterface::plusBadge, drawPlusBadge);
    addPicture(portfolio, FlapInterface::fullVersionPicture, drawFullVersionPicture);
    addPicture(portfolio, FlapInterface::fullVersionButton, drawFullVersionButton);
}

}  // namespace tufflo::art::flap
