/*
 * Poses sheep and wolves for eight looping pictures, seven of which also have still company for
 * wide formats. The poses come from helpers such as trot and gallop, which take a phase; a picture
 * changes single values of a pose where it needs more. Painting order gives the depth, and many
 * scenes rely on it to hide a figure behind a bush or a fence.
 */
#include "art/cast/rocket_pack.h"
#include "art/cast/scenery.h"
#include "art/cast/wolf_head.h"
#include "art/common/posters/actors.h"
#include "art/common/posters/vignettes.h"

namespace tufflo::art::vignette {

namespace {

using namespace palette;
using namespace scenery;
using enum SheepLook;

constexpr Face kJoy{Eyes::happy, Mouth::grin};
constexpr Face kEager{Eyes::open, Mouth::grin};
constexpr Face kResolve{Eyes::fierce, Mouth::grin};
constexpr Face kFright{Eyes::wide, Mouth::gasp};

}  // namespace

void muncher(const Canvas& canvas, double phase) {
    // Two bites to a loop; stoop, pitch and perk share the value, so the whole sheep dips
    // together.
    const double bite = swing(2 * phase);
    sheep(canvas.at({-4, 0}).scaled(1.15), white,
          {.pitch = 3 + 2 * bite,
           .fore{10, 4},
           .stoop = 0.35 + 0.3 * bite,
           .perk = bite,
           .face{Eyes::happy, Mouth::munch}});
    // The tuft is eaten down from 0.95 to 0.65 of its size in one loop, while the heart rises by 5
    // units.
    drawTallGrass(canvas.at({19, 3}).scaled(0.95 - 0.3 * phase));
    canvas.paint(heart({17, -40 - 5 * phase}, 10), kRed, {.outline = 1.2});
}

void muncherCompany(const Canvas& canvas) {
    drawFence(canvas.at({-64, -11}), 4);
    sheep(canvas.at({-62, 3}).scaled(0.9), pink, poseOf(SpriteAction::eat, 0));
    for (const Point tuft : {Point{-37, 4}, {40, -1}, {59, -1}, {78, -1}}) drawTallGrass(canvas.at(tuft));
    write(canvas.at({58, -29}).rotated(-8), "Combo!", {}, {.size = 13, .tones = kOrange, .edge = 0.13});
}

void rescuer(const Canvas& canvas, double phase) {
    // The bush must follow the wolf's head and precede the sheep: it hides where the head ends,
    // and the sheep passes in front.
    drawWolfHead(canvas.at({-12, -35 + 1.5 * swing(phase)}).rotated(-12 + 5 * swing(phase)).scaled(0.82),
                 WolfLook::plain, SpriteView::front, kEager, swing(phase));
    drawBush(canvas.at({-13, -9}));
    // Fright starts halfway through the loop, so still pictures, drawn at phase 0, show the calm
    // face.
    sheep(canvas.at({5, 2}).scaled(1.02), white, trot(phase, phase < 0.5 ? Face{} : kFright));
}

void rescuerCompany(const Canvas& canvas) {
    wolf(canvas.at({-62, 1}).scaled(0.85), WolfLook::red, gallop(0, kEager));
    drawMonkeyAtWork(canvas.at({63, -22}).scaled(-0.85, 0.85), MonkeyRole::melonThrower);
}

void leader(const Canvas& canvas, double phase) {
    drawBalloon(canvas.at({-4, -22}), {-13 + swing(phase), -13}, kRed);
    // The shift of 0.3 keeps the two balloons from swaying in step.
    drawBalloon(canvas.at({-2, -22}), {-2 + swing(phase + 0.3), -16}, kYellow);
    sheep(canvas.at({4, 0}).scaled(1.05), white, trot(phase, kJoy));
    // Half a stride apart from the big sheep. The phase passed here goes up to 1.5, so `trot` has
    // to accept values above 1.
    sheep(canvas.at({-17, 4}).scaled(0.52), pink, trot(phase + 0.5));
}

void leaderCompany(const Canvas& canvas) {
    // The strings stop 30 units from the middle, clear of the hero's 28.
    drawBunting(canvas, {-100, -44}, {-30, -64});
    drawBunting(canvas, {30, -64}, {100, -44});
    sheep(canvas.at({-45, 1}).scaled(0.74), yellow, trot(0.5));
    sheep(canvas.at({-74, 1}).scaled(0.74), blue, trot(0));
    sheep(canvas.at({60, 0}).scaled(-0.9, 0.9), brown, poseOf(SpriteAction::jump));
}

void hunter(const Canvas& canvas, double phase) {
    // Glow and disc share a centre; whoever moves one must move the other. The wolf is painted
    // over both.
    canvas.glow({13, -36}, 22, kCream.faded(0.5));
    canvas.paint(circle({13, -36}, 12), {kCream, kSand.base}, {.outline = 0});
    wolf(canvas.at({-1, 1}).scaled(0.86), WolfLook::plain, trot(phase, kEager));
}

void hunterCompany(const Canvas& canvas) {
    drawWolfHead(canvas.at({-60, -24}).scaled(0.72), WolfLook::white, SpriteView::front);
    drawBush(canvas.at({-60, 1}).scaled(1.05));
    drawDust(canvas.at({46, 1}), 0);
    sheep(canvas.at({64, 0}).scaled(0.9), yellow, gallop(0, kFright));
}

void jogger(const Canvas& canvas, double phase) {
    const double height = 13 + 3 * swing(phase + 0.25);
    // The gallop only rocks through a small part of its stride, as the sheep hangs over the fence.
    Pose pose = gallop(0.3 * swing(phase), kJoy);
    // Lift and pitch replace what the gallop set. The pitch goes from -10 to -1 during the leap.
    pose.lift = height;
    pose.pitch = -10 + 9 * phase;
    sheep(canvas.at({0, 1}).scaled(1.04), white, pose);
    // Painted last, so that the fence stands in front of the sheep.
    drawFence(canvas.at({0, 4}).scaled(0.9), 3);
}

void joggerCompany(const Canvas& canvas) {
    wolf(canvas.at({-62, 1}).scaled(0.8), WolfLook::plain, gallop(0.1, kEager));
    drawBush(canvas.at({71, -5}));
    drawRock(canvas.at({44, 1}));
    drawTallGrass(canvas.at({80, 7}));
}

void sprinter(const Canvas& canvas, double phase) {
    // Flag, speed lines and dust lie behind the sheep, and all run on the same phase.
    drawFinishFlag(canvas.at({-8, -11}).scaled(0.8), phase);
    drawSpeedLines(canvas.at({-17, -24}), phase);
    drawDust(canvas.at({-14, 2}), phase);
    sheep(canvas.at({2, 3}), white, gallop(phase, kResolve));
}

void sprinterCompany(const Canvas& canvas) {
    sheep(canvas.at({-72, -4}).scaled(0.74), blue, gallop(0.4, kResolve));
    sheep(canvas.at({-47, 4}).scaled(0.82), brown, gallop(0.1, kFright));
    drawMonkeyCheering(canvas.at({62, -21}).scaled(0.8), MonkeyRole::bellRinger, 2, 1);
}

void rocketeer(const Canvas& canvas, double phase) {
    const double height = 6 + 1.5 * swing(phase);
    const Canvas mount = canvas.at({7, -13}).scaled(0.94);
    Pose pose = mountPose(SpriteAction::jump, 0);
    // Added to the lift of the mounted pose, not put in its place. The pack below is raised by the
    // same height, without which rider and rocket would drift apart.
    pose.lift += height;
    drawSpeedLines(mount.at({-21, 4 - height}), phase);
    drawSheep(mount, white, SpriteView::side, pose);
    drawRocketPack(mount.at({0, -height}), SpriteAction::jump, 0);
}

void host(const Canvas& canvas, double phase) {
    canvas.paint(puff({0, -19}, 25, 23, 12), kWool, {.shade = 4});
    // Only the head sways; the wool behind it stays still.
    drawSheepHead(canvas.at({0, -18}).rotated(5 * swing(phase)).scaled(1.5), white, kEager, 0.4);
}

void hostCompany(const Canvas& canvas) {
    drawBunting(canvas, {-100, -50}, {-30, -66});
    drawBunting(canvas, {30, -66}, {100, -50});
    drawMonkeyCheering(canvas.at({-58, -21}).scaled(0.8), MonkeyRole::melonThrower, 1, 1);
    // The negative width turns the wolf round to face the other way.
    wolf(canvas.at({60, 1}).scaled(-0.8, 0.8), WolfLook::plain, trot(0));
}

}  // namespace tufflo::art::vignette
