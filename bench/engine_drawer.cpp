/*
 * Draws the pasture through the engine and presents it on the given output. The constructor builds
 * a stage with a map, an emitter and a text and fills them from the pasture; frame() then moves
 * clock, sheep and score on before it draws. The camera is set before the sheep are added, because
 * their size and places are worked out from it. Pasture and output are held by reference and must
 * outlive the drawer.
 */
#include <SDL_render.h>

#include "bench/drawers.h"
#include "engine/display/stage.h"
#include "engine/display/text.h"
#include "engine/particles/emitter.h"
#include "engine/render/picture_library.h"
#include "engine/tilemap/tile_map.h"
#include "frames/park_sprites.h"

namespace tufflo::bench {
namespace {

constexpr float kWalkFrames = 3;
constexpr Millis kWalkTime = 350ms;

class EngineDrawer : public Drawer {
public:
    EngineDrawer(const Pasture& pasture, const std::string& assetFolder, Output& output)
        : pasture_(pasture),
          output_(output),
          stage_(output.renderer(), {Orientation::landscape, kScreenShape}, assetFolder,
                 Console([](std::string_view line) { fmt::print(stderr, "{}\n", line); })),
          map_(stage_.root().add<TileMap>(pasture.mapFile.string(),
                                          MapOptions{.sortsSprites = true, .sortResolution = 10})),
          emitter_(stage_.root().add<Emitter>(particles_)),
          score_(stage_.root().add<Text>("0", TextStyle{.size = 30, .fill = {1, 0.84f, 0.2f}})) {
        // 568 / 21 is about 27.05 content units a column, which is cellPitch() at two pixels a
        // unit.
        map_.camera().setBlockScale(kScreenShape.x / kColumns);
        map_.camera().glideTo(Vec2{kColumns, kRows} * map_.grid().tileSize / 2, {1ms});
        map_.update();
        map_.refresh();
        addSheep();
        addWool();
        score_.anchor = {1, 0};
        score_.position = Vec2{screen().DR, screen().DT} + Vec2{-8, 4};
    }

    void frame(bool drawn) override {
        stage_.timeline().advance(kFrameTime);
        stage_.onFrame.emit();
        // The index pairs a sheep with its walker, so sheep_ has to keep the order of
        // pasture_.walkers.
        for (std::size_t index = 0; index < sheep_.size(); ++index)
            walk(*sheep_[index], pasture_.walkers[index]);
        map_.update();
        // Undrawn frames count too: the number becomes 1 at frame 30 and 5 at frame 150.
        if (++frames_ % 30 == 0) score_.setNumber(frames_ / 30);
        if (drawn && stage_.draw()) output_.present();
        stage_.freeRemoved();
    }

private:
    const ScreenMetrics& screen() const { return stage_.screen(); }

    void addSheep() {
        const Picture& sheet = stage_.pictures().load("_imgTFLPrk/TFLPrkshGP_chr1.png");
        // 84 pixels at 2 pixels a unit are 42 content units on the screen; dividing by the
        // camera's scale turns them into level units.
        const float levelSize = kSpritePixels / kPixelScale / map_.camera().scale();
        for (const Walker& walker : pasture_.walkers) {
            Sequence walk{"walk", {}, kWalkTime};
            for (int step = 0; step < kWalkFrames; ++step) {
                const SheetFrame frame = walker.first + step;
                walk.frames.push_back(sheet.frame({frame.width, frame.height}, frame.number));
            }
            auto& sheep =
                map_.addSprite(2, Cell{1, 1}, std::make_shared<const std::vector<Sequence>>(1, walk));
            sheep.setLevelSize({levelSize, levelSize});
            sheep.scale.x = -sheep.scale.x;  // facing left
            sheep.setFrame(walker.phase + 1);
            sheep.play();
            sheep.placeAt(map_.fromScreen(screen().visible().topLeft() + walker.start));
            sheep_.push_back(&sheep);
        }
    }

    // Steps in screen units from the visible top left corner, then converts back to the map. Half
    // a sprite is 21 units and wrapWidth is 610, so a sheep at -20.5 with speed 1 reaches -21.5
    // and comes back at 588.5, still wholly beyond the right edge at 568.
    void walk(MapSprite& sheep, const Walker& walker) {
        const float half = kSpritePixels / kPixelScale / 2;
        Vec2 place = sheep.toScreen() - screen().visible().topLeft() - Vec2{walker.speed, 0};
        if (place.x < -half) place.x += pasture_.wrapWidth;
        sheep.placeAt(map_.fromScreen(screen().visible().topLeft() + place));
    }

    void addWool() {
        const Picture& effects = stage_.pictures().load("_imgTFLPrk/TFLPrkshGP_eff1.png");
        NamedParticleType wool;
        const FrameRun tufts = ParkEffect::wool(1);
        for (int index = 0; index < tufts.count; ++index) {
            wool.pictures.push_back(
                effects.frame({tufts.first.width, tufts.first.height}, tufts[index].number));
        }
        wool.properties = {.speed = {kParticleSpeed},
                           .direction = {.spread = 360},
                           .opacity = {.fadeOut = -1000.0f / static_cast<float>(kParticleLife.count())},
                           .life = kParticleLife};
        particles_.define("wool", wool);
        emitter_.position = screen().centre();
        emitter_.emissionLine = {{-screen().DDW / 2, 0}, {screen().DDW / 2, 0}};
        // 200 * 1000 / 2000 makes 100 tufts a second, and with lives of two seconds about 200 are
        // in the air at once.
        emitter_.attach(
            "wool", {.rate = static_cast<int>(kParticles * 1000 / kParticleLife.count()), .duration = 3600s});
        emitter_.start();
    }

    const Pasture& pasture_;
    Output& output_;
    // Members are constructed in this order: the emitter is given particles_, and map_, emitter_
    // and score_ are made by stage_, so both have to stand above them.
    ParticleSystem particles_;
    Stage stage_;
    TileMap& map_;
    Emitter& emitter_;
    Text& score_;
    std::vector<MapSprite*> sheep_;
    int frames_ = 0;
};

}  // namespace

std::unique_ptr<Drawer> engineDrawer(const Pasture& pasture, const std::string& assetFolder, Output& output) {
    return std::make_unique<EngineDrawer>(pasture, assetFolder, output);
}

}  // namespace tufflo::bench
