/*
 * Shows what the four monkeys do in answer to the rescue game. The caller decides when something
 * happens and to whom; the methods here play the poses, sounds and particles, and send pictures
 * flying through launch(), which also clears them away. Only guards() gives an answer that the
 * rules use: it tells whether a wolf stands within the guard's reach. Hits and score are not
 * touched here.
 */
#include "games/park/modes/rescue/monkey_crew.h"

#include "games/park/field/spawning.h"
#include "games/park/modes/rescue/rescue_rule.h"
#include "kit/sheet_button.h"

namespace tufflo::park {
namespace {

constexpr int kGuardColumn = 3;
constexpr int kMelonsOfAVolley = 8;
constexpr int kGhostsOfADash = 5;
constexpr int kBlowsOfAStrike = 5;

SheetFrame anyOf(const FrameRun& frames, Random& random) {
    // The roll starts at 1 and the frames at 0: with 4 frames, rolls of 1 to 4 give indexes 0 to
    // 3.
    return frames[random(frames.count) - 1];
}

}  // namespace

// Members are set up in the order in which the class declares them. random_ has to stay ahead of
// guardMonkey there, because anyGuardPost() draws from it during construction.
MonkeyCrew::MonkeyCrew(Field& field)
    : field_(field),
      random_(field.random),
      throwerMonkey(spawnObj(field, Kind::zrbTRsc, {2, field.height() - 2}, MonkeyRole::melonThrower)),
      bellMonkey(spawnObj(field, Kind::zrbTRsc, {4, 3}, MonkeyRole::bellRinger)),
      bombMonkey(spawnObj(field, Kind::zrbTRsc, {6, 3}, MonkeyRole::bombThrower)),
      guardMonkey(spawnObj(field, Kind::zrbTRsc, anyGuardPost(), MonkeyRole::guard)) {
    // Its cell is at the very edge of the screen, which would cut off its tail.
    throwerMonkey.moveBy({10, 0});
}

void MonkeyCrew::throwMelonAt(const Creature& target) {
    objPlaySeq(throwerMonkey, MonkeyPose::act);
    launch(anyOf(ParkEffect::thrownMelon, random_), throwerMonkey.screenPosition(),
           {.time = 100ms, .position = target.screenPosition(), .alpha = 0.3f, .onComplete = [this] {
                // This runs through launch(), so it is left out if the game ends while the melon
                // is in the air.
                objPlaySeq(throwerMonkey, MonkeyPose::act, Play::setframe);
            }});
    particleBurst(field_.effects.E20, Fx::melonDebris, target.screenPosition(), 8);
    particleBurst(field_.effects.E20, Fx::melonSplat, target.screenPosition(), 3);
}

void MonkeyCrew::sendVolleyAt(const Creature& bomb) {
    objPlaySeq(bombMonkey, MonkeyPose::actrev);
    for (int melon = 1; melon <= kMelonsOfAVolley; ++melon) {
        const Vec2 from = bombMonkey.screenPosition() + Vec2{random_(-4, 4), random_(-4, 4)};
        launch(anyOf(ParkEffect::volleyMelon, random_), from,
               {.time = 100ms * melon, .position = bomb.screenPosition(), .alpha = 0.6f});
    }
}

void MonkeyCrew::ringBell() {
    objPlaySeq(bellMonkey, MonkeyPose::lp5);
    particleBurst(field_.effects.E40, Fx::bellwave, bellMonkey.screenPosition(), 12);
    field_.play(Sfx::ring);
}

void MonkeyCrew::changeGuardPost() {
    const Cell post = anyGuardPost();
    guardMonkey.glideTo(post, {1000ms, easing::outQuad});

    const Vec2 from = guardMonkey.screenPosition();
    // Only the distance between the guard and its new post is taken from the map; adding it to the
    // guard's screen position puts the end of the flight in the same coordinates as its start.
    const Vec2 to = from + field_.map.screenPositionOf(post) - guardMonkey.toScreen();
    // The flights last from 250ms to 1250ms. The fourth ghost takes as long as the guard's own
    // 1000ms glide, and the fifth trails in after it.
    for (int number = 1; number <= kGhostsOfADash; ++number) {
        Image& ghost = launch(ParkSprite::monkeyAtWork(MonkeyRole::guard).first, from,
                              {.time = 250ms * number, .position = to, .alpha = 0.3f});
        ghost.alpha = 0.7f;
        ghost.setScale(0.6f);
    }
}

bool MonkeyCrew::guards(Cell cell) const {
    const Cell away = cell - guardMonkey.cell();
    // Just the column to the right of the guard counts, in its own lane and the two beside it. A
    // guard on column 3, row 7 reaches a wolf on column 4 in rows 6 to 8; one that is level with
    // it or past it is out of reach.
    return away.x == 1 && std::abs(away.y) <= 1;
}

void MonkeyCrew::strike(const Creature& wolf) {
    objPlaySeq(guardMonkey, MonkeyPose::lp5);
    particleStart(field_.effects.E30, Fx::slash, wolf.screenPosition(), {18, 300ms});
    field_.play(Sfx::hit);
    guardMonkey.every(
        100ms, [this] { field_.play(Sfx::swipe); }, kBlowsOfAStrike);
}

Vec2 MonkeyCrew::aboveBell() const {
    return bellMonkey.toScreen() + Vec2{2, -32};
}

/// A picture that is gone when its flight ends, unless the game has ended meanwhile: then it stays where it
/// landed, and nothing more comes of it.
Image& MonkeyCrew::launch(const SheetFrame& frame, Vec2 from, Tween flight) {
    Image& image = genImageKBL(field_.kit, field_.effects.fx, frame, from);
    // The caller's own callback is moved into the closure before the closure takes its place in
    // flight.
    flight.onComplete = [this, &image, landed = std::move(flight.onComplete)] {
        if (field_.state.isOver()) return;
        image.remove();
        // Volley melons and ghosts come without a callback, so it may be empty. The image is gone
        // by now, and a callback must not use it.
        if (landed) landed();
    };
    image.tween(std::move(flight));
    return image;
}

Cell MonkeyCrew::anyGuardPost() {
    return {kGuardColumn, random_(RescueRule::firstLane, RescueRule::lastLane)};
}

}  // namespace tufflo::park
