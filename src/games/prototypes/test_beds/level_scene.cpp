/*
 * Shows a level in a container that can be turned by touch, with a read-out and the overlay above
 * it. The container is made first, since the level puts its objects into it. After that two timers
 * do the work: one sets the gravity and notes it in beds, the other prints the memory in use.
 */
#include "games/prototypes/test_beds/level_scene.h"

#include "games/prototypes/test_beds/pinch.h"
#include "games/prototypes/util/rotation.h"
#include "kit/device_calls.h"
#include "kit/numbers.h"

namespace tufflo::prototypes {
namespace {

constexpr float kUnitsPerMetre = 60;
constexpr Vec2 kFirstGravity{0, 2};
constexpr float kGravity = 9;
constexpr float kTiltDegrees = 2;

constexpr Vec2 kContainerSize{1200, 1200};
constexpr float kTaggedShift = -240;
constexpr float kTextSize = 30;

}  // namespace

LevelScene::LevelScene(Stage& stage, TestBeds& beds)
    : OlderScene(stage, beds, kUnitsPerMetre),
      container_(view.addAt<Container>(screen.centre(), kContainerSize)),
      level_(container_, physics, "lv2.plhs"),
      lines_(addReadOut()),
      overlay_(beds.overlay().newUI(view)) {
    kit.settings.stgax = StageAnchor::left;
    kit.settings.stgay = StageAnchor::top;
    putStageAt({beds.SGOX, beds.SGOY});
    // Holds only until the first tilt, 60 ms later, which replaces it.
    physics.setGravity(kFirstGravity);
    beds.overlay().physics = physics;

    level_.removeBackgroundColor();
    container_.onTouch = rotateObj(kit, container_);
    // The dots lie under the overlay, or they would take its buttons' touches.
    view.add<Pinch>(layer());
    overlay_.toFront();
    moveTaggedSprites();

    container_.every(60ms, [this] { tilt(); });
    every(1000ms, [this] {
        const MemoryReport report = memoryReport(kit);
        kit.engine.console.print("{} {}", report.memory, report.texture);
    });
}

void LevelScene::destroy() {
    // The overlay must not outlive its manager.
    overlay_.remove();
    beds.unloadModules();
}

void LevelScene::moveTaggedSprites() {
    const std::vector<LevelSprite*> tagged = level_.spritesWithTag("ROT");
    kit.engine.console.print("tag sprites count: {}", tagged.size());
    for (LevelSprite* sprite : tagged) {
        sprite->position.x += kTaggedShift;
        // A sprite without "hp" prints 0, and the lookup adds that entry to its map.
        kit.engine.console.print("spr cls: {}", sprite->userInfo["hp"]);
    }
}

std::array<Text*, 4> LevelScene::addReadOut() {
    // The lambda keeps its own y, which moves down by one line per call. The calls in the braced
    // list run from left to right, so the lines stand at 4, 34, 64 and 94 below DT. Anchored at
    // their top right corner, they grow to the left.
    auto addLine = [this, y = screen.DT + 4](std::string_view text) mutable {
        Text& line = view.addAt<Text>({screen.DCW - 8, y}, text, TextStyle{.size = kTextSize});
        line.anchor = {1, 0};
        y += kTextSize;
        return &line;
    };
    return {addLine(""), addLine(plainNumber(screen.DDH)), addLine("xxx"), addLine("portrait")};
}

// The x and y of the direction change places, and each is rounded to one decimal place. The angle
// is constant, so every call sets the same gravity again and undoes any change made in between.
// beds gets the values as the physics reports them.
void LevelScene::tilt() {
    const Vec2 way = Vec2::towards(kTiltDegrees) * kGravity;
    physics.setGravity({roundidp(way.y, 1), roundidp(way.x, 1)});
    beds.gx = physics.gravity().x;
    beds.gy = physics.gravity().y;
}

}  // namespace tufflo::prototypes
