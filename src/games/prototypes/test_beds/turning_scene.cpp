/*
 * Lays out a level for landscape and moves its stage whenever the device turns. The screen's
 * measures are turned first if the device is upright, then the base scene is built from them, then
 * the colours and props are added. From then on the orientation listener calls `anchor`, which
 * places the stage and overlay.
 */
#include "games/prototypes/test_beds/turning_scene.h"

#include "frames/prototypes.h"
#include "games/prototypes/test_beds/color_overlay.h"
#include "kit/numbers.h"

namespace tufflo::prototypes {
namespace {

constexpr float DWH = TestBeds::DWH;
constexpr Color kOrange{1, 0.6, 0.2};
constexpr int kBounces = 3;

/// It comes before anything is laid out.
TestBeds& withMeasuresForLandscape(TestBeds& beds) {
    if (!isPortrait(beds.kit.engine.orientation)) return beds;

    const ScreenMetrics& display = beds.kit.engine.stage.screen();
    ScreenMetrics& screen = beds.kit.screen;
    // Copied from the stage's measures, not swapped within the kit's, so that entering upright
    // again gives the same values.
    screen.DCW = display.DCH;
    screen.DCH = display.DCW;
    screen.DCX = display.DCY;
    screen.DCY = display.DCX;
    screen.DL = display.DT;
    screen.DT = display.DL;
    screen.DR = display.DB;
    screen.DB = display.DR;
    // With a `DCX` of 240 the stage's place is (80, 320).
    beds.SGOX = screen.DCX - DWH;
    beds.SGOY = screen.DCX + DWH / 2;
    return beds;
}

/// How far down from the middle an upright device puts the stage. The overlay goes as far the other way.
constexpr float dropOf(StageAnchor anchor) {
    if (anchor == StageAnchor::top) return -DWH / 2;
    return anchor == StageAnchor::bottom ? DWH / 2 : 0;
}

}  // namespace

// The measures are turned while the argument is worked out, so before the base constructor runs.
TurningScene::TurningScene(Stage& stage, TestBeds& beds) : LevelScene(stage, withMeasuresForLandscape(beds)) {
    auto& colors = view.add<ColorOverlay>(kit.engine);
    colors.toBack();
    colors.start();
    kit.settings.rmo = colors;
    addProps();
    overlay().toFront();

    readOut(0, stagePosition());
    kit.engine.onOrientation.listen(*this, [this](DeviceOrientation held) {
        anchor(held);
        readOut(0, Vec2{screen.OX, screen.OY});
        readOut(1, plainNumber(layer().rotation));
    });
}

void TurningScene::addProps() {
    Image& crate = view.addAt<Image>({240, -40}, TestBedPicture::crate.file);
    crate.rotation = 45;
    crate.tint = kOrange;
    physics.addBody(crate, {.type = BodyType::fixed, .density = 1, .friction = 0.3f, .bounce = 0.3f});
    physics.addBody(view.addAt<Image>({160, 445}, TestBedPicture::grass.file),
                    {.type = BodyType::fixed, .friction = 0.5f, .bounce = 0.3f});

    Timeline& timeline = kit.engine.transitionManager;
    const auto bounce = [&crate, &timeline] {
        crate.setScale(0.7f);
        crate.tween({.time = 500ms, .easing = easing::outElastic, .scale = Vec2{1, 1}}, timeline);
    };
    // A bounce springs back within 500 ms, so it has ended before the next one sets the scale to
    // 0.7.
    timeline.every(crate, 1000ms, bounce, kBounces);
}

void TurningScene::anchor(DeviceOrientation held) {
    if (isPortrait(held)) {
        const float drop = dropOf(kit.settings.stgay);
        // With a `DCX` of 240 and the anchor at the bottom, `drop` is 80: the stage goes to (80,
        // 400) and the overlay to -80.
        putStageAt({screen.DCX - DWH, screen.DCX + DWH / 2 + drop});
        overlay().position.y = -drop;
    } else {
        // Anchored at the right, the stage stays where it last was.
        if (kit.settings.stgax != StageAnchor::right) putStageAt(screen.centre());
        overlay().position.y = 0;
    }
}

}  // namespace tufflo::prototypes
