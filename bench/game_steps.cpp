#include "bench/game_steps.h"

#include "bench/allocations.h"
#include "bench/timing.h"
#include "engine/render/picture_library.h"
#include "frames/theme.h"
#include "games/climb/climber.h"
#include "games/flap/flap_driver.h"
#include "games/park/modes/rescue/rescue_mode.h"
#include "games/park/scenes/play_scene.h"

namespace tufflo::bench {
namespace {

/// The lanes of the pasture, and the stretch to the right of what is seen.
constexpr CellRange kLanes{{3, 4}, {56, 11}};
/// Lives that cannot run out while the figures are taken.
constexpr int kLivesToSpare = 1'000'000;

/// Draws every frame from now on as a player sees it, and counts what is allocated from the first timer of a
/// frame to the end of its drawing, leaving out what the player's own hands and eyes allocate between frames.
class FrameAllocations {
public:
    explicit FrameAllocations(test::Rig& game) {
        Stage& stage = game.stage();
        stage.root().every(kFrameTime, [this] {
            start_ = allocationCount();
            traceAllocations(counting_ && std::getenv("TUFFLO_BENCH_TRACE"));
        });
        stage.onFrame.listen(stage.root(), [this, &stage] {
            stage.draw();
            traceAllocations(false);
            if (counting_) counted_ += allocationCount() - start_;
        });
    }

    long during(const std::function<void()>& play) {
        counting_ = true;
        play();
        counting_ = false;
        return counted_;
    }

private:
    bool counting_ = false;
    long start_ = 0;
    long counted_ = 0;
};

}  // namespace

StepFigures rescueSteps(int creatures, int steps) {
    test::Driver game({.APP_MODE = "TRsc", .ADS_ON = false});
    game.gotoScene(game.kit().settings.scngp);
    game.tapButton(ThemeButton::play);
    game.step(2);
    auto& play = game.scene<park::PlayScene>();
    auto& rescue = dynamic_cast<park::RescueMode&>(play.mode());
    rescue.waves.cntWave = std::numeric_limits<int>::max();
    rescue.curFail = -kLivesToSpare;

    // Those that are eaten, saved or through are made up for between the steps, on the right.
    const park::Field& field = play.field();
    Random random(3);
    int spawned = 0;
    const auto fillUp = [&](CellRange cells) {
        while (field.flock.size() + field.pack.size() < creatures) {
            const Cell cell{random(cells.first.x, cells.last.x), random(cells.first.y, cells.last.y)};
            if (++spawned % 3 == 0) {
                rescue.spawner.spawn(WolfLook::plain, cell);
            } else {
                rescue.spawner.spawn(park::Spawner::kPlainSheep, cell);
            }
        }
    };
    fillUp(kLanes);
    game.step(10);

    Timings times;
    long allocations = 0;
    int least = creatures;
    for (int step = 0; step < steps; ++step) {
        fillUp({{kLanes.last.x - 10, kLanes.first.y}, kLanes.last});
        game.step(1);  // lets the newcomers settle in
        least = std::min(least, field.flock.size() + field.pack.size());
        const long before = allocationCount();
        traceAllocations(std::getenv("TUFFLO_BENCH_TRACE"));
        times.time([&] { game.step(); });
        traceAllocations(false);
        allocations += allocationCount() - before;
    }
    return {times.median(), allocations, least};
}

int picturesDecodedInPlay(Millis time) {
    test::Driver game({.APP_MODE = "TRsc", .ADS_ON = false});
    game.gotoScene(game.kit().settings.scngp);
    game.tapButton(ThemeButton::play);
    auto& rescue = dynamic_cast<park::RescueMode&>(game.scene<park::PlayScene>().mode());
    rescue.curFail = -kLivesToSpare;
    const int before = game.stage().pictures().count();
    game.runFor(time);
    return game.stage().pictures().count() - before;
}

long climbAllocations(int tiles) {
    test::Climber game;
    game.start(climb::kZen);
    FrameAllocations allocations(game);
    game.climb(tiles);
    return allocations.during([&] { game.climb(tiles); });
}

long flapAllocations(int gates) {
    test::FlapDriver game(test::kPlusFlap);
    game.startFlight();
    FrameAllocations allocations(game);
    // Past the tenth gate the score shows no digit that it has not shown before.
    constexpr int kEveryDigit = 10;
    game.flyTo(kEveryDigit);
    return allocations.during([&] { game.flyTo(kEveryDigit + gates); });
}

}  // namespace tufflo::bench
