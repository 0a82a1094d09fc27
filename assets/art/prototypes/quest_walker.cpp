/*
 * Draws the quest walker's animation sheet. For each run of frames a pose function turns a phase
 * from 0 up to 1 into a Stance, and drawWalker paints it. addQuestWalker places each pose twice,
 * once as drawn and once mirrored for facing left.
 */
#include "art/cast/monkey.h"
#include "art/prototypes/prototypes.h"

namespace tufflo::art {

namespace {

/// As large as fits between the ground and the top of a frame.
constexpr double kZoom = 0.92;
/// His feet sink into the turf.
constexpr double kTread = 3;

Stance standing(double phase) {
    const double breath = swing(phase);
    return {
        .leftHand{-11, 15 - 0.5 * breath}, .rightHand{12, 14 - 0.5 * breath}, .headTilt = 3 + 0.8 * breath};
}

/// The feet go round, and each hand swings against the foot on its side.
Stance striding(double phase, double reach, double lean, Face face) {
    const auto foot = [=](double hip, double beat) {
        // The maximum with zero holds the foot on the ground at 24.4 for the part of the step in
        // which it would otherwise sink below it.
        return Point{hip + reach * swing(beat), 24.4 - reach * 0.7 * std::max(0.0, swing(beat + 0.25))};
    };
    const double sway = reach * 0.6 * swing(phase);
    return {.leftHand{-10 - sway, 14 - sway},
            .rightHand{11 + sway, 13 - sway},
            .leftFoot = foot(-2, phase),
            .rightFoot = foot(2, phase + 0.5),
            .lift = reach * 0.1 * swing(2 * phase + 0.25),
            .lean = lean,
            .face = face};
}

Stance walking(double phase) {
    return striding(phase, 7, 5, {});
}

Stance running(double phase) {
    return striding(phase + 0.1, 11, 16, {Eyes::fierce, Mouth::grin});
}

Stance jumping(double phase) {
    const double flap = swing(phase), kick = swing(phase + 0.25);
    return {.leftHand{-19, 1 + 4 * flap},
            .rightHand{20, -3 - 3 * flap},
            .leftFoot{-10 - 2 * kick, 23},
            .rightFoot{10, 19 + 2 * kick},
            .lean = 6,
            .face{Eyes::happy, Mouth::grin}};
}

void drawWalker(const Canvas& canvas, const Stance& stance) {
    const Canvas figure =
        canvas.at({0, QuestWalker::footOffset + kTread}).scaled(kZoom).at({0, -kFigureGround});
    const Canvas back = stance.body(figure);
    // Painted before the monkey so that it lies behind him, on the body's canvas so that it leans
    // with him.
    back.paint(box({-16, 2, 14, 15}, 4), palette::kGreen);
    back.paint(capsule({-15, 1}, {-6, 1}, 5.5), palette::kRed, {.outline = 1.3});
    drawMonkey(figure, MonkeyRole::melonThrower, stance);
}

Box cellOf(int frame) {
    // Frames count from 1, hence the subtraction: frame 1 is the upper left cell.
    const int column = (frame - 1) % QuestWalker::framesAcross, row = (frame - 1) / QuestWalker::framesAcross;
    return {1.0 * column * QuestWalker::width, 1.0 * row * QuestWalker::height, QuestWalker::width,
            QuestWalker::height};
}

}  // namespace

void addQuestWalker(Portfolio& portfolio) {
    constexpr PictureFile kSheet = QuestWalker::sheet;
    Sheet& sheet = portfolio.sheet(std::string(kSheet.file), kSheet.width, kSheet.height);
    const auto add = [&](QuestWalker::Run run, Stance (*stanceAt)(double phase)) {
        for (int step = 0; step < run.count; ++step) {
            // The phase stops short of 1. Four frames give 0, 0.25, 0.5 and 0.75, so a loop does
            // not show its first pose twice.
            const Stance stance = stanceAt(1.0 * step / run.count);
            sheet.draw(cellOf(run.first + step), [=](const Canvas& canvas) { drawWalker(canvas, stance); });
            // Uses the same stance, so both directions stay in step.
            sheet.draw(cellOf(QuestWalker::facingLeft(run.first + step)),
                       [=](const Canvas& canvas) { drawWalker(canvas.mirrored(), stance); });
        }
    };
    add(QuestWalker::stand, standing);
    add(QuestWalker::walk, walking);
    add(QuestWalker::run, running);
    add(QuestWalker::jump, jumping);
}

}  // namespace tufflo::art
