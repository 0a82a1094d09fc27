/*
 * Runs the two camera pieces: a tour set up at once as timed glides, and a crash that advances one
 * step per call. `shakeTime_` tells the crash's stage: 0 strikes, 1 to 29 shakes, and from 30 on
 * each call requests the end of the game.
 */
#include "games/park/field/camera_work.h"

#include "engine/display/shapes.h"
#include "engine/display/stage.h"

namespace tufflo::park {
namespace {

constexpr int kFlashFrames = 5;
constexpr int kShakeFrames = 30;
constexpr int kShakeReach = 2;

}  // namespace

void cameraTour(Field& field, const Creature& player) {
    const std::pair<Millis, Cell> legs[]{{250ms, {field.width(), 0}},
                                         {3250ms, {field.width(), field.height()}},
                                         {6500ms, {0, field.height()}},
                                         {9750ms, player.cell()}};
    Camera& camera = field.map.camera();
    for (const auto& [start, goal] : legs) {
        // The legs do not overlap: the first glides from 250 to 2750 ms and the next starts at
        // 3250. `goal` is copied because the array is gone when the timer fires.
        field.view.after(start, [&camera, goal = goal] { camera.glideTo(goal, {2500ms}); });
    }
    field.view.after(13000ms, [&field, &player] { endCameraTour(field, player); });
}

void endCameraTour(Field& field, const Creature& player) {
    field.map.camera().follow(player);
    field.state.cameraMoving = false;
    particleStart(field.effects.E15, Fx::aim, player.screenPosition(), {1, 3100ms});
    field.hud.showStart();
}

void Crash::crashShake() {
    if (shakeTime_ == 0) {
        strike();
    } else if (shakeTime_ < kShakeFrames) {
        shake();
    } else {
        field_.state.requestGameOver();
    }
}

void Crash::strike() {
    shakeTime_ = 1;
    restingPlace_ = field_.view.position;
    field_.play(Sfx::hit, field_.random(2),
                {field_.view, [this] { field_.play(Sfx::fall, field_.random(2)); }});
    field_.play(Sfx::hit);

    // Larger by the shake's reach, so that no jolt bares an edge.
    const Rect screen = field_.view.stage().screen().visible().grown(kShakeReach);
    flash_ = field_.view.addAt<Rectangle>(screen.centre(), screen.size());
    particleBurst(field_.effects.E20, Fx::impact, field_.playerScreenPos(), 1);
}

void Crash::shake() {
    ++shakeTime_;
    if (shakeTime_ > kFlashFrames && flash_) flash_->remove();
    // Tested first because 30 is even: the other branch would leave the view off its resting
    // place. Each jolt is measured from that place, so jolts do not add up.
    if (shakeTime_ == kShakeFrames) {
        field_.view.position = restingPlace_;
    } else if (shakeTime_ % 2 == 0) {
        const Cell jolt = field_.randomCell({{-kShakeReach, -kShakeReach}, {kShakeReach, kShakeReach}});
        field_.view.position = restingPlace_ + Vec2{jolt.x, jolt.y};
    }
}

}  // namespace tufflo::park
