/*
 * Fills the climbers' sheet: a portrait, the climbing steps, a fall and a result pose for each
 * climber, and then the scraps of confetti. addClimber ties a number to those frames, and each of
 * them passes a stance to drawClimber inside drawSticker, which adds the white edge.
 */
#include "art/cast/climber.h"
#include "art/cast/confetti.h"
#include "art/climb/sheets.h"

namespace tufflo::art {

namespace {

using namespace palette;

// clang-format off
constexpr Stance kWaving{.rightHand{20, 0}, .headTilt = -5, .face{Eyes::open, Mouth::grin}};
constexpr Stance kTumbling{.leftHand{-21, -2}, .rightHand{21, 3}, .leftFoot{-13, 20}, .rightFoot{11, 23},
                           .lean = -13, .headTilt = 8, .face{Eyes::dizzy, Mouth::gasp}};
constexpr Stance kTriumphant{.leftHand{-19, 0}, .rightHand{20, 3}, .leftFoot{-7, 24.4}, .rightFoot{8, 23},
                             .headTilt = -5, .face{Eyes::happy, Mouth::grin}};
// clang-format on

/// A climber is seen against every style of tile, light and dark, so it has a white edge.
void drawSticker(const Canvas& canvas, double scale, const Drawing& drawing) {
    // The scale applies inside the border, so the edge is 1.5 wide both for the portrait at 1 and
    // for the other poses at 1.14.
    canvas.bordered(1.5, kWhite, [&] { drawing(canvas.at({0, 1}).scaled(scale)); });
}

void drawPennant(const Canvas& hand) {
    hand.paint(path("M0,-27 Q4,-28.6 11,-22.4 Q5,-19 0,-17.4Z"), kRed, {.outline = 1.2});
    hand.paint(capsule({0, -28}, {0, 6}, 1.8), kGold, {.outline = 1.1});
}

void addClimber(Sheet& sheet, int number) {
    const Climber climber{number};
    sheet.draw(ClimbFrame::portrait(number), [=](const Canvas& canvas) {
        drawSticker(canvas, 1, [=](const Canvas& figure) { drawClimber(figure, climber, kWaving); });
    });
    sheet.draw(ClimbFrame::climbing(number), [=](const Canvas& canvas, int step) {
        drawSticker(canvas, 1.14,
                    [=](const Canvas& figure) { drawClimber(figure, climber, climbingStance(step)); });
    });
    sheet.draw(ClimbFrame::fallen(number), [=](const Canvas& canvas) {
        drawSticker(canvas, 1.14, [=](const Canvas& figure) {
            drawClimber(figure.at({2, 0}), climber, kTumbling);
        });
        // The stars go on the plain canvas, outside drawSticker, so they get no white edge and do
        // not grow or shift with the figure.
        drawSign(canvas.at({14, -29}).rotated(14).scaled(1.7), Sign::stars);
    });
    sheet.draw(ClimbFrame::resultPose(number), [=](const Canvas& canvas) {
        drawSticker(canvas.at({-2, 0}), 1.14, [=](const Canvas& figure) {
            // The pennant takes its place from the stance, so it follows the hand if the pose
            // changes. It is drawn before the climber, whose hand then covers the pole.
            drawPennant(figure.at(kTriumphant.rightHand));
            drawClimber(figure, climber, kTriumphant);
        });
    });
}

}  // namespace

void addClimbers(Portfolio& portfolio) {
    Sheet& sheet = climbSheet(portfolio, ClimbSheet::climbers);
    for (int number = 1; number <= ClimbFrame::kChoices; ++number) addClimber(sheet, number);
    for (int scrap = 0; scrap < std::ssize(ClimbFrame::confetti); ++scrap) {
        sheet.draw(ClimbFrame::confetti[scrap],
                   [=](const Canvas& canvas) { drawConfetti(canvas.scaled(1.3), scrap); });
    }
}

}  // namespace tufflo::art
