/*
 * Draws a world from the kit's layer table and scrolls its rows to the left, one step a frame. The
 * constructor puts the sky at the back, then the rows behind, the group for the game's objects and
 * the rows in front. Each row is two copies of a strip that swap roles as they leave the screen.
 */
#include "games/flap/backdrop.h"

#include <ranges>

#include "frames/flap.h"
#include "kit/sheet_button.h"

namespace tufflo::flap {
namespace {

constexpr float kSkyLift = 30;
constexpr float kHeightStep = 32;
constexpr float kPinnedBelowTop = 16;

SheetFrame stripOf(const FlapWorldFrames& frames, const BgLayer& layer) {
    return layer.cut == 1 ? frames.lowStrip(layer.frame) : frames.tallStrip(layer.frame);
}

}  // namespace

Backdrop::Backdrop(Stage& stage, Kit& kit, int world, float gameSpeed) : Group(stage) {
    const FlapWorldFrames& frames = FlapWorld::all.at(world - 1);
    const auto& layers = kit.settings.databg.at(world - 1).rows;
    const auto addRows = [&](bool inFront) {
        // Reversed, so that a layer listed earlier is drawn over the later ones on the same side
        // of the game.
        for (const auto& layer : std::views::reverse(layers)) {
            if (layer.cut == 0 || layer.inFront != inFront) continue;
            rows_.push_back(addRow(kit.sheets.cut(stripOf(frames, layer)), layer, gameSpeed));
        }
    };

    genImageKBL(kit, *this, frames.sky(), stage.screen().centre() - Vec2{0, kSkyLift});
    addRows(false);
    // The member initialiser made this group before the sky existed, so without the move the sky
    // would cover it.
    middle_.toFront();
    addRows(true);

    everyFrame([this, &settings = kit.settings] {
        if (paused || settings.pausing) return;
        for (Row& row : rows_) scroll(row);
    });
}

Backdrop::Row Backdrop::addRow(const Region& strip, const BgLayer& layer, float gameSpeed) {
    const ScreenMetrics& screen = stage().screen();
    const float y = layer.pinned ? screen.DT + kPinnedBelowTop : screen.DCH - kHeightStep * layer.height;
    return {.lead = &addAt<Image>({screen.DCX, y}, strip),
            .trail = &addAt<Image>({screen.DCX + strip.size().x, y}, strip),
            .speed = gameSpeed * layer.factor};
}

void Backdrop::scroll(Row& row) const {
    const float width = row.lead->size().x;
    row.lead->position.x -= row.speed;
    row.trail->position.x = row.lead->position.x + width;
    // Once the lead's right edge reaches the left of the screen, the trail takes over, and the
    // next frame puts the old lead a width behind it.
    if (row.lead->position.x + width / 2 <= stage().screen().OX) std::swap(row.lead, row.trail);
}

}  // namespace tufflo::flap
