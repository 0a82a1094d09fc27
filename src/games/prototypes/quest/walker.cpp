/*
 * Moves the walker along the ground and picks his animation. Each step changes the velocity, looks
 * up the surface at the place his foot would reach, and corrects the vertical move so that the
 * foot ends on it. Whether he is on the ground decides if gravity acts and which test the surface
 * must pass. The animation only reads the resulting state, so it can be chosen less often than he
 * steps.
 */
#include "games/prototypes/quest/walker.h"

#include "engine/display/stage.h"
#include "engine/render/picture_library.h"
#include "frames/prototypes.h"

namespace tufflo::prototypes::quest {
namespace {

/// He keeps to a surface that rises or drops by less than this in one frame.
constexpr float kStickDistance = 30;
constexpr float kSteepestSlope = 0.8f;

// Both directions last equally long unless a left time is given, as only standing does.
struct Animation {
    std::string_view right;
    std::string_view left;
    QuestWalker::Run frames;
    Millis rightTime;
    Millis leftTime = rightTime;
};

constexpr Animation kStand{"standRight", "standLeft", QuestWalker::stand, 200ms, 400ms};
constexpr Animation kWalk{"walkRight", "walkLeft", QuestWalker::walk, 400ms};
constexpr Animation kRun{"runRight", "runLeft", QuestWalker::run, 200ms};
constexpr Animation kJump{"jumpRight", "jumpLeft", QuestWalker::jump, 300ms};

Sequences cutSequences(const Picture& sheet) {
    constexpr Vec2 kFrameSize{QuestWalker::width, QuestWalker::height};
    std::vector<Sequence> sequences;
    for (const Animation& animation : {kStand, kWalk, kRun, kJump}) {
        Sequence right{.name = std::string(animation.right), .time = animation.rightTime};
        Sequence left{.name = std::string(animation.left), .time = animation.leftTime};
        for (int step = 0; step < animation.frames.count; ++step) {
            const int frame = animation.frames.first + step;
            right.frames.push_back(sheet.frame(kFrameSize, frame));
            left.frames.push_back(sheet.frame(kFrameSize, QuestWalker::facingLeft(frame)));
        }
        sequences.insert(sequences.end(), {right, left});
    }
    return std::make_shared<std::vector<Sequence>>(std::move(sequences));
}

}  // namespace

Walker::Walker(Stage& stage, const TileMap& map, const Gait& gait)
    : MapSprite(stage, map, cutSequences(stage.pictures().load(QuestWalker::sheet.file))),
      gait_(gait),
      ground_(map) {
    play();
}

Vec2 Walker::foot() const {
    return levelPosition() + Vec2{0, QuestWalker::footOffset};
}

// Y grows downwards, so a jump is a negative speed. The jumping flag holds the jump animation
// until he lands; walking off an edge does not set it.
void Walker::jump() {
    if (!onGround_) return;
    velocity_.y = -gait_.jumpSpeed;
    onGround_ = false;
    jumping_ = true;
}

void Walker::step() {
    accelerate();
    Vec2 move = velocity_;
    if (const std::optional<float> toSurface = probeSurface(foot() + move, move)) {
        move.y = *toSurface;
        velocity_.y = 0;
    }
    moveBy(move);
}

// The speed is capped before friction is taken off. At 60 frames a second a push of 1 gains 0.2 -
// 0.1 = 0.1 a frame, and the speed settles at 9.9. Friction stops at zero, so it never turns him
// round.
void Walker::accelerate() {
    const float pushed = velocity_.x + static_cast<float>(push) * gait_.acceleration;
    const float speed = std::min(std::abs(pushed), gait_.topSpeed);
    velocity_.x = std::copysign(std::max(speed - gait_.friction, 0.0f), pushed);
    if (!onGround_) velocity_.y = std::min(velocity_.y + gait_.gravity, gait_.topFallSpeed);
}

// Answers the vertical move that puts the foot on the surface, or nothing while he is in the air.
// Depth is positive below the line: with a move of 4 and a depth of 1 the answer is 3. On the
// ground a drop of 3 gives a depth of -3, and he follows it down.
std::optional<float> Walker::probeSurface(Vec2 probe, Vec2 move) {
    const Surface* surface = ground_.nearestTo(probe);
    if (!surface) {
        onGround_ = false;
        return std::nullopt;
    }

    const Vec2 local = probe - ground_.originOf(ground_.cellAt(probe));
    const float depth = local.y - surface->heightAt(local.x);
    if (onGround_) {
        // The tilt changes only on the ground; in the air he keeps the last one.
        rotation = toDegrees(std::atan(surface->slopeAt(local.x)));
        onGround_ = std::abs(depth) < kStickDistance;
    } else if (landsOn(*surface, probe, move)) {
        onGround_ = true;
        jumping_ = false;
    }
    return onGround_ ? std::optional(move.y - depth) : std::nullopt;
}

bool Walker::landsOn(const Surface& surface, Vec2 probe, Vec2 move) const {
    const Cell cell = ground_.cellAt(probe);
    const Vec2 now = probe - ground_.originOf(cell);
    const Vec2 before = now - move;
    const float depth = now.y - surface.heightAt(now.x);
    // The foot is still above the line or just on it, so he has not come down through it.
    if (depth <= 0) return false;

    const bool changesCell = ground_.cellAt(probe - move) != cell;
    // Within one tile the old place can be compared directly: he lands if he was on or above the
    // line before. A jump from below passes through.
    if (!changesCell && surface.spans(before.x)) return before.y <= surface.heightAt(before.x);

    // A fall from one tile into the next must allow for ground that has risen meanwhile, or he drops through
    // it.
    const float rise = changesCell ? std::abs(move.x) * kSteepestSlope : 0;
    // Only a fall can land here. With a move of 5 across and 3 down into another cell, the rise is
    // 4 and a depth of up to 7 counts.
    return move.y > 0 && depth <= move.y + rise;
}

void Walker::animate() {
    const float speed = std::abs(velocity_.x);
    // At rest and during a jump he keeps the way he faced.
    if (!jumping_ && speed > 0) facesLeft_ = velocity_.x < 0;

    const Animation& onFoot = speed > gait_.runThreshold ? kRun : speed > 0 ? kWalk : kStand;
    const Animation& animation = jumping_ ? kJump : onFoot;
    const std::string_view name = facesLeft_ ? animation.left : animation.right;
    // Setting the same sequence again would start it over at every call.
    if (name == sequence()) return;
    setSequence(name);
    play();
}

}  // namespace tufflo::prototypes::quest
