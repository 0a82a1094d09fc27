/*
 * Draws the props of the test beds, such as crates, a wheel and a strip of grass, and a sheet of
 * button frames. Boards and nails are shared: drawBoard makes the plank as well as the crate's
 * battens, and drawNail also studs the wheel. addTestBedPictures adds the single pictures and then
 * the button sheet, which is cut into cells of equal size.
 */
#include "art/cast/props.h"
#include "art/cast/scenery.h"
#include "art/prototypes/earth.h"
#include "art/prototypes/prototypes.h"

namespace tufflo::art {

namespace {

using namespace palette;

constexpr Tones kPine{kWood.light, kWood.base};

void drawNail(const Canvas& canvas, Point centre) {
    canvas.paint(circle(centre, 2), kSilver, {.outline = 1});
}

void drawBoard(const Canvas& canvas, double length, double thickness) {
    const Box area = Box::around({}, length, thickness);
    canvas.paint(box(area, 3), kPine, {.shade = thickness * 0.2});
    canvas.stroke(
        line({area.at(0.2, 0.36), area.at(0.48, 0.36)}) + line({area.at(0.56, 0.58), area.at(0.8, 0.58)}),
        kPine.shade, 1);
    // Nails sit half a thickness in from the ends, at 36.5 either way for a board of 86 by 13.
    for (const double side : {-1, 1}) drawNail(canvas, {side * (length - thickness) / 2, -0.5});
}

void drawCrate(const Canvas& canvas) {
    constexpr double kSide = 86, kBatten = 13;
    // Four slats cover -34 to 34. Their ends at 36 lie under the battens, which reach inward to
    // 30.
    for (int slat = -2; slat < 2; ++slat)
        canvas.paint(box({slat * 17.0, -36, 17, 72}), kWood, {.outline = 0.8, .shade = 2});
    drawBoard(canvas.rotated(-45), 100, kBatten);
    // The uprights go first, so the boards at top and bottom cover their ends. The diagonal is
    // already down and its ends vanish under all four.
    for (const double turn : {-90, 0}) {
        for (const double side : {-1, 1})
            drawBoard(canvas.rotated(turn).at({0, side * (kSide - kBatten) / 2}), kSide, kBatten);
    }
}

void drawMelonCrate(const Canvas& canvas) {
    drawCrate(canvas);
    canvas.paint(circle({}, 22), {kCream, kSand.shade});
    drawMelon(canvas.scaled(1.6), 9);
}

void drawGrass(const Canvas& canvas) {
    const Box& area = canvas.frame();
    const double top = area.top + 2;
    const Canvas ground = canvas.inside(box({area.left, top, area.width, area.height}));
    ground.flood(kSoil.base);
    // The stones start 24 below the surface, beneath the turf, and the height less 26 brings the
    // area exactly to the frame's lower edge.
    drawPebbles(ground, {area.left, top + 24, area.width, area.height - 26}, 15, 2);
    drawTurf(ground, {{area.left, top}, {area.right(), top}});
}

void drawDrop(const Canvas& canvas) {
    canvas.paint(path("M0,-13 C4,-6.5 10,-2 10,3.6 C10,15.4 -10,15.4 -10,3.6 C-10,-2 -4,-6.5 0,-13 Z"), kBlue,
                 {.highlight = Highlight::none});
    canvas.stroke(arc({0, 3.6}, 6, 150, 205), kWhite, 2);
}

void drawWheel(const Canvas& canvas) {
    // Each bar crosses the hub, so four of them make eight spokes. They end at 36, hidden under a
    // rim that begins at 33.
    for (int heading = 0; heading < 180; heading += 45)
        canvas.paint(capsule(polar(36, heading), polar(-36, heading), 6), kWood);
    canvas.paint(ring({}, 45.5, 33), kPine, {.shade = 2.5});
    // 39.3 is the middle of the rim, between 33 and 45.5.
    for (int heading = 0; heading < 360; heading += 45) drawNail(canvas, polar(39.3, heading));
    canvas.paint(circle({}, 11), kRed, {.highlight = Highlight::spot});
    drawNail(canvas, {});
}

/// The frames lead from the button at rest to the button pressed home. Its label is written by the scene.
void drawButton(const Canvas& canvas, double pressure) {
    const Box cap = canvas.frame().inset(4, 7);
    const Color color = mix(kBlue.base, kBlue.shade, 0.6 * pressure);
    canvas.flat(box(cap, 14).moved({0, 3}), kBlue.shade.darker(0.3));
    // The base stays at 3 while the cap travels from -4 at rest to 2 when pressed, so the visible
    // edge shrinks from 7 to 1.
    canvas.paint(box(cap, 14).moved({0, 6 * pressure - 4}), color, {.shade = 3});
}

void addButtonSheet(Portfolio& portfolio) {
    constexpr PictureFile kSheet = TestBedPicture::buttonSheet;
    constexpr double kWidth = TestBedPicture::buttonWidth, kHeight = TestBedPicture::buttonHeight;
    constexpr int kAcross = kSheet.width / TestBedPicture::buttonWidth;
    Sheet& sheet = portfolio.sheet(std::string(kSheet.file), kSheet.width, kSheet.height);
    for (int frame = 0; frame < TestBedPicture::pressedButton; ++frame) {
        const int column = frame % kAcross, row = frame / kAcross;
        sheet.draw(Box{column * kWidth, row * kHeight, kWidth, kHeight}, [frame](const Canvas& canvas) {
            // Runs from 0 for the first frame to 1 for the last, which needs at least two frames.
            // With five the steps are 0.25.
            drawButton(canvas, frame / (TestBedPicture::pressedButton - 1.0));
        });
    }
}

}  // namespace

void addTestBedPictures(Portfolio& portfolio) {
    using Picture = TestBedPicture;
    addPicture(portfolio, Picture::crate, drawCrate);
    addPicture(portfolio, Picture::itemCrate, drawMelonCrate);
    addPicture(portfolio, Picture::grass, drawGrass);
    addPicture(portfolio, Picture::drop, drawDrop);
    addPicture(portfolio, Picture::wheel, drawWheel);
    addPicture(portfolio, Picture::plank, [](const Canvas& canvas) { drawBoard(canvas, 156, 20); });
    addPicture(portfolio, Picture::bush, [](const Canvas& canvas) {
        scenery::drawBush(canvas.at({0, 23}).scaled(2.5));
    });
    addPicture(portfolio, Picture::cloud, [](const Canvas& canvas) {
        scenery::drawCloud(canvas.at({-1, 10}).scaled(3));
    });
    addButtonSheet(portfolio);
}

}  // namespace tufflo::art
