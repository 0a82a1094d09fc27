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
/// From the top left corner of the view.
constexpr Vec2 kFirstTile{72, 96};
constexpr float kContentHeight = 1600;

/// The picture of a tile, counted from 0: a mode's, and after the last mode the one that is still to come.
SheetFrame pictureOf(int index) {
    return index < ParkInterface::modeTiles.count ? ParkInterface::modeTiles[index]
                                                  : ParkInterface::comingSoonTile;
}

/// Lays a tile, counted from 0, as a button on its backing, and answers its place.
Vec2 addTile(Kit& kit, Group& tiles, int index, SheetButton::Action pick = {}) {
    const Vec2 place = kFirstTile + Vec2{index % kTilesInRow, index / kTilesInRow} * kTileSide;
    genImageKBL(kit, tiles, ParkInterface::tileBacking, place);
    genButtonKBL(kit, tiles, pictureOf(index), place, std::move(pick));
    return place;
}

}  // namespace

ModePicker::ModePicker(Stage& stage, Park& park) : Group(stage) {
    Kit& kit = park.kit;
    const ScreenMetrics& screen = kit.screen;
    genLayerBlack(*this);
    genImageKBL(kit, *this, ParkInterface::scrollHint, {screen.DR - 40, screen.DCY});

    auto& view = addAt<ScrollView>(screen.centre(), ScrollOptions{.size = screen.visible().size(),
                                                                  .contentLength = kContentHeight,
                                                                  .insetAfter = 60,
                                                                  .friction = 0.74f});
    Group& tiles = view.content();

    const int modes = kit.settings.ldb_lldbs;
    for (int index = 0; index < modes; ++index) {
        addTile(kit, tiles, index, [&park, index] {
            park.chooseMode(kModesByBoard[index]);
            park.kit.crossFadeTo(park.kit.settings.scngp);
        });
    }
    const Vec2 last = addTile(kit, tiles, modes);
    genImageKBL(kit, tiles, ParkInterface::lock, last + Vec2{0, 24});
}

}  // namespace tufflo::park
