#include "games/park/scenes/mode_picker.h"

#include "engine/widgets/scroll_view.h"
#include "frames/park_interface.h"
#include "games/park/mode_boards.h"
#include "kit/builders.h"
#include "kit/sheet_button.h"

namespace tufflo::park {
namespace {

constexpr int kTilesInRow = 3;
constexpr float kTileSide = 128;
constexpr Vec2 kFirstTile{72, 96};
constexpr Color kLockedTint{0.55, 0.55, 0.55};

/// Lays the backing of a tile, counted from 0, and answers its place.
Vec2 addBacking(Kit& kit, Group& tiles, int index) {
    const Vec2 place = kFirstTile + Vec2{index % kTilesInRow, index / kTilesInRow} * kTileSide;
    genImageKBL(kit, tiles, ParkInterface::tileBacking, place);
    return place;
}

}  // namespace

ModePicker::ModePicker(Stage& stage, Park& park) : Group(stage) {
    Kit& kit = park.kit;
    const ScreenMetrics& screen = kit.screen;
    genLayerBlack(*this);
    genImageKBL(kit, *this, ParkInterface::scrollHint, {screen.DR - 40, screen.DCY});

    // It scrolls as far as the tiles reach, so that they cannot be lost from sight.
    auto& view = addAt<ScrollView>(
        screen.centre(), ScrollOptions{.size = screen.visible().size(), .insetAfter = 60, .friction = 0.74f});
    auto& tiles = view.content().addAt<Group>({-screen.OX, 0});

    const int modes = kit.settings.ldb_lldbs;
    for (int index = 0; index < modes; ++index) {
        genButtonKBL(kit, tiles, ParkInterface::modeTiles[index], addBacking(kit, tiles, index),
                     [&park, index] {
                         park.chooseMode(kModesByBoard[index]);
                         park.kit.crossFadeTo(park.kit.settings.scngp);
                     });
    }
    const Vec2 locked = addBacking(kit, tiles, modes);
    genImageKBL(kit, tiles, ParkInterface::modeTiles[modes], locked).tint = kLockedTint;
    genImageKBL(kit, tiles, ParkInterface::lock, locked + Vec2{0, 24});
}

}  // namespace tufflo::park
