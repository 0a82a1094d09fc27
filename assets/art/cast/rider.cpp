/*
 * Puts a bunny jockey and its saddle on a sheep that is drawn elsewhere. The sheep's own pose
 * moves the saddle's canvas, so the rider follows its back, and a seat for the same action and
 * step adds the jockey's bounce, lean, ears and face. The saddle is painted first, then the jockey
 * from back to front.
 */
#include "art/cast/rider.h"

#include <array>

#include "art/cast/bunny.h"
#include "art/cast/sheep.h"

namespace tufflo::art {

namespace {

using namespace palette;

struct Jockey {
    Tones fur;
    Tones silks;
};

constexpr std::array<Jockey, ParkSprite::kRiders> kJockeys{{
    {kWool, kBlue},
    {{rgb(0xe8b982), rgb(0xc98f5c)}, kViolet},
    {{rgb(0xb9bed6), rgb(0x8d93b0)}, kOrange},
    {{rgb(0xffd0e2), rgb(0xf2a0c4)}, kTeal},
}};

/// How a jockey sits. The origin is the saddle.
struct Seat {
    // How far the jockey rises off the saddle, which itself stays on the sheep.
    double bounce = 0;
    double lean = 0;  ///< In degrees, forwards.
    double earSweep = 14;
    double earSpread = 12;
    Point hand{6.6, -4};
    Face face{};
};

Seat seatFor(SpriteAction action, int step) {
    switch (action) {
        case SpriteAction::walk:
            return {.bounce = 0.8 * step, .lean = 4.0 + step, .earSweep = 8.0 + 6 * step};
        case SpriteAction::hurry:
            // Step 1 rises by 1.6 and sweeps the ears by 81 degrees, so they stream almost flat
            // behind the head.
            return {1 + 0.6 * step, 17, 74.0 + 7 * step, 9, {7, -6}, {Eyes::fierce, Mouth::grin}};
        case SpriteAction::hit:
            return step == 0 ? Seat{5, 10, -8, 24, {9, -11}, {Eyes::squeezed, Mouth::gasp}}
                             : Seat{0, -3, -14, 40, {3, -1}, {Eyes::dizzy, Mouth::wobble}};
        case SpriteAction::sleep:
            return {0, 9.0 - 4 * step, 46.0 - 8 * step, 20, {4, -2}, {Eyes::shut, Mouth::smile}};
        case SpriteAction::jump:
            // Later steps of a jump share the seat of a fall, just as the sheep's pose does, so
            // both change in the same frame.
            if (step == 0) return {1, 20, 40, 12, {11, -11}, {Eyes::happy, Mouth::grin}};
            [[fallthrough]];
        case SpriteAction::fall: return {4, -10, -4, 6, {8, -2}, {Eyes::wide, Mouth::gasp}};
    }
    // An action without a case, such as eating, gets the default seat.
    return {};
}

void drawSaddle(const Canvas& canvas, const Tones& silks) {
    canvas.paint(path("M-6.4,-0.4 Q0,-2.6 5.4,-0.8 L5,6.6 Q-0.6,9.6 -6.4,7Z"), silks, {.outline = 1.1});
    canvas.stroke(path("M-5.6,5.8 Q-0.6,8 4.2,5.4"), kGold.base, 1);
}

void drawJockey(const Canvas& canvas, const Jockey& jockey, const Seat& seat) {
    const Canvas seated = canvas.at({0, -seat.bounce});
    // Only the upper body leans; legs and tail use the upright canvas and keep their place on the
    // saddle.
    const Canvas upper = seated.rotated(seat.lean);
    seated.paint(puff({-6, -2.4}, 2.6, 2.6, 5), kWool, {.outline = 1.1});
    upper.paint(ellipse({0, -5}, 5, 6), jockey.silks, {.outline = 1.3});
    seated.paint(capsule({-1.4, -1}, {0.4, 2.6}, 5, 3.4) + ellipse({1.6, 3.6}, 3, 1.7), jockey.fur,
                 {.outline = 1.1});
    // Adding the bounce lowers the tip in a frame that has risen by as much. Leaning aside, the
    // tip stays at its height while the jockey flies up.
    upper.flat(leaf({-2, -9.6}, {-10.4, -10.6 + seat.bounce}, 3, 0.8), kRed.base, 1);
    // The 1 turns the face fully to the right, the way the sheep is heading.
    drawBunnyHead(upper.at({1, -15.6}), {jockey.fur, seat.face, 1, seat.earSweep, seat.earSpread});
    // Sleeve and hand come last, in front of the chest and the head.
    upper.flat(capsule({0.4, -6}, seat.hand, 2.6), jockey.silks.light, 1);
    upper.flat(circle(seat.hand, 1.6), jockey.fur.base, 1);
}

}  // namespace

void drawRider(const Canvas& canvas, int number, SpriteAction action, int step) {
    // Riders count from 1; a number outside the table throws std::out_of_range.
    const Jockey& jockey = kJockeys.at(number - 1);
    const Canvas saddle =
        canvas.transformed(mountPose(action, step).body(SpriteView::side, kSheepGround)).at({-5.4, -10});
    drawSaddle(saddle, jockey.silks);
    drawJockey(saddle, jockey, seatFor(action, step));
}

}  // namespace tufflo::art
