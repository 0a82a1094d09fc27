// The ten monkeys: a ball of fur with ears and a face. The body is the one part that never turns.

#include "art/flap/flyer/wardrobe.h"

namespace tufflo::art::flap {

namespace {

using namespace palette;

constexpr Tones kBrownFur{rgb(0xb9773e), rgb(0x8f5630)};
constexpr Tones kBlueFur{rgb(0x7b88d6), rgb(0x5a5fae)};
constexpr Tones kRedFur{rgb(0xee5d4c), rgb(0xb93a42)};
constexpr Tones kGorillaFur{rgb(0x5b5673), rgb(0x433c58)};
constexpr Tones kGorillaSkin{rgb(0xb4b0c8), rgb(0x9893b2)};
constexpr Tones kSnowFace{rgb(0xff9d94), rgb(0xf07c7c)};
constexpr Tones kNinjaCloth{rgb(0x3f4a86), rgb(0x2f3163)};
constexpr Tones kMane{rgb(0xff9a2e), rgb(0xdb6a24)};
constexpr Tones kMandrillFur{rgb(0x77844a), rgb(0x555d3c)};
constexpr Color kScreen = rgb(0x24405c);
constexpr Color kScreenGlow = rgb(0x7dfbe6);

// These anchors place the features on most of the faces. They sit right of centre, the eyes'
// midpoint being at x = 3.2, so the monkey looks to the right; moving one shifts that feature on
// every body that uses it.
constexpr Point kNearEar{-13, -3};
constexpr Point kFarEar{14.2, -3};
constexpr Point kNearEye{-0.8, -2.2};
constexpr Point kFarEye{7.2, -2.2};
constexpr std::array kEyes{kNearEye, kFarEye};
constexpr Point kNose{3.8, 2.6};
constexpr Point kMouthCentre{3.8, 5.4};

Shape ball() {
    return circle({}, kBodyRadius);
}

// Built around the eye anchors so that the bare skin follows the eyes. The far eye's disc is
// slightly smaller, which helps the turned view.
Shape faceMask() {
    return circle(kNearEye, 5.7) + circle(kFarEye, 5.3) + ellipse({3, 4.8}, 9, 6.3);
}

void drawEar(const Canvas& canvas, Point at, double radius, const Tones& fur, const Tones& skin) {
    canvas.flat(circle(at, radius), fur.base, kItemOutline);
    canvas.fill(circle(at, radius * 0.58), skin.shade);
}

// The order gives the depth: far ear behind the head, near ear in front, skin over both. It must
// run before the features, which it would otherwise cover. An `outline` other than the plain ball
// changes the silhouette only; ears and mask stay where they are.
void drawHead(const Canvas& canvas, const Tones& fur, const Tones& skin, const Shape& outline = ball()) {
    drawEar(canvas, kFarEar, 3.8, fur, skin);
    canvas.paint(outline, fur);
    drawEar(canvas, kNearEar, 4.6, fur, skin);
    canvas.paint(faceMask(), skin, {.outline = 0, .shade = 1.2, .highlight = Highlight::none});
}

void drawEye(const Canvas& canvas, Point at) {
    canvas.flat(ellipse(at, 2.9, 3.4), kWhite, 0.7);
    // The pupil is shifted 0.8 to the right, so that the gaze follows the direction of the face.
    canvas.fill(ellipse(at + Point{0.8, 0.1}, 1.8, 2.2), kPlum);
    canvas.fill(circle(at + Point{1.3, -0.8}, 0.7), kWhite);
}

void drawEyes(const Canvas& canvas) {
    for (const Point eye : kEyes) drawEye(canvas, eye);
}

void drawShutEye(const Canvas& canvas, Point at) {
    // Angles from 200 to 340 pass over the top at 270, so the lid bows upwards. Its highest point
    // is 1.3 above the eye's anchor.
    canvas.stroke(arc(at + Point{0, 1.2}, 2.5, 200, 340), kPlum, 1.3);
}

// Call it after the eyes: the inner ends drop to 2.2 above the eye's centre, while the white
// reaches 3.4 above, so the brows cut across it.
void drawFrown(const Canvas& canvas) {
    canvas.stroke(line({kNearEye + Point{-3, -4.2}, kNearEye + Point{3, -2.2}}), kPlum, 1.8);
    canvas.stroke(line({kFarEye + Point{3, -4.2}, kFarEye + Point{-2.6, -2.2}}), kPlum, 1.8);
}

void drawNostrils(const Canvas& canvas, double size = 0.55) {
    // `paired()` mirrors about x = 0, so the canvas has to be moved to the nose first. The spacing
    // grows with the size: 0.55 puts the nostrils 0.99 off centre, and the gorilla's 1.1 puts them
    // 1.98 off.
    canvas.at(kNose).fill(circle({size * 1.8, 0}, size).paired(), kPlum);
}

void drawCheeks(const Canvas& canvas) {
    canvas.at({3.3, 3.6}).fill(ellipse({6.6, 0}, 1.9, 1.3).paired(), kBlush.faded(0.8));
}

void drawLaugh(const Canvas& canvas) {
    const Shape mouth = path("M-3.6-.6Q0 .2 3.6-.6C3.4 4.8-3.4 4.8-3.6-.6Z").moved(kMouthCentre);
    canvas.flat(mouth, kMouth, 0.6);
    // The tongue spans 1.7 to 6.3 below the mouth's centre, but the mouth ends at about 3.5, so
    // clipping leaves just its top.
    canvas.inside(mouth).fill(circle(kMouthCentre + Point{0, 4}, 2.3), kBlush);
}

void drawSmile(const Canvas& canvas) {
    canvas.at(kMouthCentre).stroke(path("M-3.6-.2Q0 3.4 3.6-.2"), kPlum, 1.1);
}

void drawTeeth(const Canvas& canvas, Color enamel) {
    const Canvas mouth = canvas.at(kMouthCentre);
    mouth.flat(box({-4.2, -0.4, 8.4, 3.4}, 1.6), enamel, 0.7);
    mouth.stroke(path("M-2-.4V3M0-.4V3M2-.4V3"), kPlum, 0.45);
}

void zorbi(const Canvas& canvas) {
    drawHead(canvas, kBrownFur, kSkin);
    drawCheeks(canvas);
    drawEyes(canvas);
    drawNostrils(canvas);
    drawLaugh(canvas);
}

void joker(const Canvas& canvas) {
    drawHead(canvas, kBlueFur, kSkin);
    drawShutEye(canvas, kNearEye);
    drawEye(canvas, kFarEye);
    drawNostrils(canvas);
    // The tongue precedes the smile, whose line then crosses its upper end and makes it hang from
    // the lip.
    canvas.flat(capsule(kMouthCentre + Point{1, 2.6}, kMouthCentre + Point{1.6, 4.4}, 3.2), kRed.base, 0.6);
    drawSmile(canvas);
}

void brawler(const Canvas& canvas) {
    drawHead(canvas, kRedFur, kSkin, ball() + star({}, 17, 12, 11, 1));
    drawEyes(canvas);
    drawFrown(canvas);
    drawNostrils(canvas);
    drawTeeth(canvas, kWhite);
    const Canvas plaster = canvas.at({-5.5, 5}).rotated(35);
    plaster.flat(box(Box::around({}, 6.5, 2.6), 1), kSand.base, 0.5);
    plaster.fill(box(Box::around({}, 2, 2.6)), kSand.shade);
}

void gorilla(const Canvas& canvas) {
    drawHead(canvas, kGorillaFur, kGorillaSkin, ball() + ellipse({1, 5.5}, 14.5, 10));
    drawEyes(canvas);
    // One bar spans both eyes and hides the upper 1.5 of each, so it has to follow drawEyes.
    canvas.flat(capsule(kNearEye + Point{-3, -3.4}, kFarEye + Point{3, -3.4}, 3), kGorillaFur.shade, 0.5);
    // This second muzzle covers part of the skin mask, so nostrils, fangs and mouth come after it.
    // The fangs stand on the mouth line, which is drawn last to close their bases.
    canvas.paint(ellipse({3.8, 6}, 8.4, 5.2), kGorillaSkin, {.outline = 0.7});
    drawNostrils(canvas.at({0, 0.8}), 1.1);
    canvas.at(kMouthCentre).flat(polygon({{2, 2.8}, {3.3, -0.2}, {4.4, 2.8}}).paired(), kWhite, 0.45);
    canvas.at(kMouthCentre).stroke(path("M-5.4 3Q0 2.2 5.4 3"), kPlum, 1);
}

void darling(const Canvas& canvas) {
    drawHead(canvas, kPink, kSkin);
    drawCheeks(canvas);
    drawEyes(canvas);
    // With the origin midway between the eyes, one set of lashes at the outer edge of the far eye
    // is mirrored onto the near one.
    canvas.at(mix(kNearEye, kFarEye, 0.5)).stroke(path("M6.6-1.8L8.6-2.8M5.6-3L7-4.8").paired(), kPlum, 0.9);
    drawNostrils(canvas);
    canvas.flat(heart(kMouthCentre + Point{0, 1.4}, 4.6), kRed.base, 0.45);
    // Eight beads from 50 to 155 degrees; 90 is straight down, so they hang under the chin.
    for (double angle = 50; angle < 160; angle += 15)
        canvas.flat(circle(polar(13.2, angle), 1.5), kWhite, 0.5);
}

void snowMonkey(const Canvas& canvas) {
    drawHead(canvas, kWool, kSnowFace, ball() + puff({}, 16.6, 16.6, 13, 2));
    for (const Point eye : kEyes) drawShutEye(canvas, eye);
    canvas.at({3.3, 2.8}).fill(ellipse({6.2, 0}, 2.2, 1.5).paired(), kRed.base);
    drawNostrils(canvas);
    drawSmile(canvas);
}

void ninja(const Canvas& canvas) {
    // The knot's ends are drawn before the head, so that they stick out from behind it.
    canvas.paint(leaf({-11, 7}, {-21, 11}, 4.5) + leaf({-10, 8}, {-16, 17}, 4.5), kRed, kTrim);
    drawHead(canvas, kNinjaCloth, kSkin);
    // The cloth and the belt run out to x = 15 with no regard to the body's curve, and this clip
    // trims them to the ball. They cover the nose and mouth area, so neither is drawn.
    const Canvas wrapped = canvas.inside(ball());
    wrapped.paint(path("M-9 1Q4 3.6 15 .6V15H-9Z"), kNinjaCloth,
                  {.outline = 0, .highlight = Highlight::none});
    wrapped.flat(path("M-15 4Q2 12 15 6V10Q2 16-15 8Z"), kRed.base, 0.7);
    wrapped.stroke(path("M-3 4.6Q4 6.4 10 4.2"), kNinjaCloth.light, 0.7);
    drawEyes(canvas);
    drawFrown(canvas);
}

// Does without drawHead but keeps its order, far ear, body, near ear, and the shared anchors.
void robot(const Canvas& canvas) {
    canvas.paint(box(Box::around(kFarEar, 7, 8), 2), kOrange, kItem);
    canvas.paint(box(Box::around({}, 2 * kBodyRadius, 2 * kBodyRadius), 11), kSilver);
    canvas.paint(star(kNearEar, 5.2, 4, 8), kOrange, kTrim);
    canvas.flat(circle(kNearEar, 1.6), kSilver.base, 0.6);
    // The eyes are 8 apart and the discs 4.9 in radius, so they overlap into one visor.
    canvas.flat(circle(kNearEye, 4.9) + circle(kFarEye, 4.9), kScreen, 0.6);
    for (const Point eye : kEyes) canvas.fill(box(Box::around(eye, 3.4, 5), 1.4), kScreenGlow);
    drawTeeth(canvas.at({0, 0.6}), kYellow.base);
    // Naming Point in the first entry gives the list its type; the bare braces after it could not
    // be deduced by themselves.
    for (const Point rivet : {Point{-8.5, 5}, {-5.5, 9}, {10.6, 6}})
        canvas.fill(circle(rivet, 0.9), kStone.shade);
}

void lionTamarin(const Canvas& canvas) {
    // Painted before the head so that its points show as a ring behind it. The brawler's spikes,
    // by contrast, are part of the head's own outline and take the fur's colour.
    canvas.paint(star({}, 19.5, 14.5, 12, 2.2), kMane);
    drawHead(canvas, kGold, kCream);
    drawEyes(canvas);
    canvas.at(kNose).flat(polygon({{-2, -1}, {2, -1}, {0, 1.6}}, 0.8), kMouth, 0.3);
    canvas.at(kMouthCentre).stroke(path("M0-1.4Q.4 2.6 3.6 .6").paired(), kPlum, 1);
    canvas.at(kMouthCentre).stroke(path("M5-1.6L9-2.4M5.2-.2L9 .4").paired(), kPlum, 0.5);
}

void mandrill(const Canvas& canvas) {
    drawHead(canvas, kMandrillFur, kSand);
    canvas.paint(path("M-4 8Q-2 15 1 15L4 19L7 15Q10 14 11 8Z"), kGold, kTrim);
    const Canvas muzzle = canvas.at(kNose);
    muzzle.flat(ellipse({4.2, 1.6}, 4, 3, 25).paired(), kBlue.base, 0.5);
    muzzle.stroke(path("M2.6 .2L6.6 1.4M2.6 2L6 3.2").paired(), kWhite, 0.6);
    drawEyes(canvas);
    // The red ridge runs down the middle after the blue cheeks, covering the place where the
    // mirrored halves meet.
    muzzle.flat(capsule({0, -2}, {0, 2.6}, 1.8, 3) + ellipse({0, 3.2}, 2.9, 1.7), kRed.base, 0.5);
    // Shifted 3 down because the nose ends at about y = 7.5, below the usual mouth centre of 5.4.
    drawSmile(canvas.at({0, 3}));
}

}  // namespace

// Order matters here, as the position in the list is the only thing that tells one body from
// another.
const decltype(kBodies) kBodies{zorbi,      joker, brawler, gorilla,     darling,
                                snowMonkey, ninja, robot,   lionTamarin, mandrill};

}  // namespace tufflo::art::flap
