/*
 * Draws the wolf's head in profile, from the front or from behind, in the coat that belongs to its
 * look. The coat is a plain value worked out anew for each call, and it also serves the drawing of
 * the body. One angle per mouth shape drives every opening: it turns the jaw in profile, and
 * deepens the mouth and lowers the chin from the front. Ears, fangs and jaw are painted before the
 * skull in profile, so that their roots disappear under it.
 */
#include "art/cast/wolf_head.h"

#include "art/cast/sheep.h"

namespace tufflo::art {

namespace {

using namespace palette;

constexpr Point kJawHinge{-1, 5};

// Plain open eyes turn fierce; other expressions, such as closed ones, pass through unchanged.
Eyes wolfish(Eyes eyes) {
    return eyes == Eyes::open ? Eyes::fierce : eyes;
}

/// In degrees.
double gapeOf(Mouth mouth) {
    switch (mouth) {
        case Mouth::smile: return 21;
        case Mouth::grin: return 44;
        case Mouth::gasp: return 28;
        case Mouth::munch: return -3;
        case Mouth::wobble: return 8;
    }
    return 0;
}

/// Stands on the origin.
void drawEar(const Canvas& canvas, const Tones& fur, bool showsInside) {
    canvas.paint(path("M-5.4,3 Q-5.6,-6 -0.8,-11.4 Q0,-12 0.8,-11.2 Q5.4,-5 5.4,3Z"), fur, {.shade = 1.4});
    if (showsInside) canvas.fill(path("M-2.6,1 Q-2.6,-4 0,-7.6 Q2.6,-4 2.6,1Z"), kBlush);
}

/// Hangs from the origin.
void drawFang(const Canvas& canvas, double length) {
    // Starts 1 unit above the origin, so there is a root for the jaw or the skull to cover.
    canvas.flat(polygon({{-1.4, -1}, {1.4, -1}, {0, length}}, 0.4), kWhite, 0.6);
}

void drawNose(const Canvas& canvas) {
    canvas.fill(blob({{-3.4, -1.4}, {0, -2.6}, {3.4, -1.4}, {2, 1.8}, {0, 2.7}, {-2, 1.8}}), kPlum);
    canvas.fill(ellipse({-0.9, -1.1}, 1.3, 0.65, -10), kWhite.faded(0.7));
}

void drawCrown(const Canvas& canvas) {
    const Points points{{-4.6, 2}, {-6, -5}, {-2.6, -2}, {0, -6.4}, {2.6, -2}, {6, -5}, {4.6, 2}};
    canvas.paint(polygon(points, 0.6), kGold, {.outline = 1.2});
    canvas.flat(circle({0, -0.6}, 1.1), kRed.base, 0.5);
}

void drawJaw(const Canvas& canvas, const WolfCoat& coat, Mouth mouth) {
    // `drop` turns points about the hinge. The upper jaw does not move, so just the points passed
    // through `drop` follow the gape.
    const Transform drop = Transform::rotate(gapeOf(mouth), kJawHinge);
    const Canvas jaw = canvas.transformed(drop);
    // The two corners at y = 2 stay fixed and the lower ones move with the jaw, so the dark
    // opening widens with the angle. The corner between lies halfway from a moving point to a
    // fixed one, which draws the edge inwards.
    canvas.flat(polygon({{-2, 2}, {13, 2}, mix(drop({10, 6}), {10, 4}, 0.5), drop({12, 6.4}), drop({-2, 7})}),
                kMouth, 0.9);
    jaw.fill(ellipse({5.6, 5.6}, 4.6, 2), kBlush);
    // Turned upside down to point upwards, and drawn before the jaw so that its root is hidden.
    drawFang(jaw.at({11.4, 6}).rotated(180), 2.4);
    jaw.paint(path("M-4,5.6 L13.6,6 Q14,10 8,10.4 Q0,11.4 -4,9Z"), coat.bib, {.outline = 1.4, .shade = 1.2});
    if (mouth == Mouth::wobble) jaw.flat(capsule({7, 6.6}, {7.8, 11.4}, 3.6, 4.2), kBlush, 0.9);
}

void drawProfile(const Canvas& canvas, const WolfCoat& coat, Face face, double perk) {
    // Goes from -14 at a perk of 0 to 0 at 1. The near ear thus rises from leaning back by 18
    // degrees to 4, while the far ear turns from 29.2 to 18 the other way.
    const double sweep = -14 + 14 * perk;
    drawEar(canvas.at({4.6, -9}).rotated(18 - sweep * 0.8).scaled(0.9), coat.fur.shade, false);
    drawJaw(canvas, coat, face.mouth);
    drawFang(canvas.at({6, 5.8}), 2.8);
    drawFang(canvas.at({13.4, 5.4}), 3.2);

    const Shape skull = path(
        "M-11,-5 C-9,-12.5 0,-14 6,-11.4 C9.4,-9.8 11,-6.6 12,-4 L17.6,-3.6 C21,1 17,5.2 11,5.2 "
        "C6,5.4 2,5 -0.6,2.8 C0,7 -1,10.4 -4,10.8 L-12,10.4 L-10.2,7.4 L-15.4,4.8 L-11.6,2 L-15,-1.6Z");
    drawEar(canvas.at({-5, -9}).rotated(sweep - 4), coat.fur, true);
    canvas.paint(skull, coat.fur, {.shade = 1.6});
    // The path runs past the muzzle on the right; clipping to the skull trims it to the outline.
    canvas.inside(skull).paint(path("M22,-1 C14,-1.6 9,0.6 4,0 C-3,-0.8 -7,3 -8,12 L0,12 L22,7Z"), coat.bib,
                               {.outline = 0, .shade = 0, .highlight = Highlight::none});
    canvas.stroke(path("M-2.2,2.6 Q-1,1.4 0.6,1.8"), kPlum, 1);
    drawNose(canvas.at({17.4, -2.6}).rotated(-14).scaled(0.95));

    // The far eye is smaller and mirrored. Mirroring also flips the gaze, so its -0.25 looks to
    // the right like the 0.3 of the near eye.
    drawEye(canvas.at({8.2, -5.6}).mirrored(), wolfish(face.eyes),
            {.radius = 2.2, .gaze = {-0.25, 0.2}, .white = coat.eye});
    drawEye(canvas.at({0.8, -4.8}), wolfish(face.eyes),
            {.radius = 3.2, .gaze = {0.3, 0.2}, .white = coat.eye});

    // An empty `disguise` means no wool. Otherwise the cap takes the fleece colours of the same
    // sheep look as the body.
    if (coat.disguise) {
        canvas.paint(puff({-0.6, -13}, 8, 4.2, 7, 4).rotated(-4), fleeceOf(*coat.disguise), {.outline = 1.3});
    }
    if (coat.boss) {
        canvas.stroke(line({{-7.4, -4.6}, {-5, 1.4}}) + line({{-8.2, -2}, {-5.6, -3.4}}) +
                          line({{-7.2, 0.4}, {-4.6, -1}}),
                      kBlush, 0.8);
        drawCrown(canvas.at({1, -14}).rotated(6));
    }
}

// The path traces the right half and is paired with its mirror image. The halves merely touch
// along x = 0, so the box bridges the seam and the union gets no line down the middle.
Shape frontSkull() {
    return path(
               "M0,-12 C7,-12 11.4,-8.6 12.4,-3.4 L16.4,0.4 L13.2,2 L15.6,5.6 L11,6.6 C8,10.4 4,11.4 0,11.4Z")
               .paired() +
           box({-2, -11.6, 4, 22});
}

void drawFrontEars(const Canvas& canvas, const Tones& fur, double perk, bool showsInside) {
    // The right ear is defined once and the mirrored canvas supplies the left. It leans outwards
    // by 26 degrees at a perk of 0 and by 8 at 1.
    for (const Canvas& side : {canvas, canvas.mirrored()})
        drawEar(side.at({7.4, -8.4}).rotated(26 - 18 * perk), fur, showsInside);
}

void drawFrontMouth(const Canvas& canvas, Mouth mouth) {
    // A grin (44) gives a depth of 9.2, a closed mouth 2.6 and munching (-3) 2.15.
    const double depth = 2.6 + gapeOf(mouth) * 0.15;
    const Shape opening =
        blob({{-6.6, -1}, {0, 0.4}, {6.6, -1}, {4, depth * 0.75}, {0, depth}, {-4, depth * 0.75}});
    canvas.flat(opening, kMouth, 1);
    canvas.inside(opening).fill(ellipse({0, depth}, 3.4, depth * 0.4), kBlush);
    for (const double x : {-3.8, 3.8}) drawFang(canvas.at({x, 0.6}), 2.6);
    if (mouth == Mouth::wobble) canvas.flat(capsule({0.6, 3}, {1, 6}, 3.6), kBlush, 0.9);
}

void drawFullFace(const Canvas& canvas, const WolfCoat& coat, Face face, double perk) {
    drawFrontEars(canvas, coat.fur, perk, true);
    // The chin sinks by a tenth of the gape, 4.4 units for a grin, to make room for the mouth. It
    // is part of the skull and of the mask, so both grow with it.
    const Shape chin = ellipse({0, 7 + gapeOf(face.mouth) * 0.1}, 7.4, 5);
    const Shape skull = frontSkull() + chin;
    canvas.paint(skull, coat.fur, {.shade = 1.6});
    const Shape mask = ellipse({8, 8}, 10, 6.6, 12).paired() + ellipse({0, 3}, 4.4, 5.6) + chin;
    // The mask is wider than the face and relies on the clip to end at the skull's edge.
    canvas.inside(skull).fill(mask, coat.bib.base);
    drawEyes(canvas.at({0, -3.2}), wolfish(face.eyes), 5.6,
             {.radius = 3.1, .gaze = {0, 0.2}, .white = coat.eye});
    drawFrontMouth(canvas.at({0, 5.8}), face.mouth);
    drawNose(canvas.at({0, 2.2}));
}

void drawNape(const Canvas& canvas, const WolfCoat& coat, double perk) {
    drawFrontEars(canvas, coat.fur, perk, false);
    canvas.paint(frontSkull(), coat.fur);
    canvas.stroke(line({{-5, -3}, {-2.6, 1}, {0, -2}, {2.6, 1}, {5, -3}}), coat.fur.shade, 1.2);
}

}  // namespace

// The plain look breaks out of the switch to the last return, which also serves values outside the
// enumeration. Disguised looks keep the grey coat and just add the sheep they imitate, so a new
// disguise needs one line here and a fleece in `fleeceOf`.
WolfCoat coatOf(WolfLook look) {
    constexpr Tones kGreyFur{rgb(0x8d93b0), rgb(0x6b7094), rgb(0xb2b8d2)};
    constexpr Tones kGreyBib{rgb(0xe8eaf6), rgb(0xbfc3dd)};
    const auto disguised = [&](SheepLook sheep) { return WolfCoat{kGreyFur, kGreyBib, kYellow.base, sheep}; };
    switch (look) {
        case WolfLook::plain: break;
        case WolfLook::red: return {{rgb(0xee6a4c), rgb(0xbf4242), rgb(0xff9a72)}, kSkin, kYellow.base};
        case WolfLook::white: return {{rgb(0xf4f6ff), rgb(0xbcc8ea), kWhite}, rgb(0xcfe4fb), rgb(0x7fe0ff)};
        case WolfLook::boss:
            return {.fur = {rgb(0x584c78), rgb(0x42375e), rgb(0x7f72a6)},
                    .bib = rgb(0xb0a4d0),
                    .eye = rgb(0xff7a59),
                    .boss = true};
        case WolfLook::whiteFleece: return disguised(SheepLook::white);
        case WolfLook::pinkFleece: return disguised(SheepLook::pink);
        case WolfLook::blueFleece: return disguised(SheepLook::blue);
        case WolfLook::bombFleece: return disguised(SheepLook::bomb);
    }
    return {kGreyFur, kGreyBib, kYellow.base};
}

// From behind, `face` has no effect, because neither eyes nor mouth can be seen.
void drawWolfHead(const Canvas& canvas, WolfLook look, SpriteView view, Face face, double perk) {
    switch (view) {
        case SpriteView::side: return drawProfile(canvas, coatOf(look), face, perk);
        case SpriteView::front: return drawFullFace(canvas, coatOf(look), face, perk);
        case SpriteView::back: return drawNape(canvas, coatOf(look), perk);
    }
}

}  // namespace tufflo::art
