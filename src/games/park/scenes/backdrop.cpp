/*
 * Puts a map behind the title and the boards. `addMap` loads it and aims the camera at a random
 * cell; a framing then limits what the camera may show and may strew decoration. The title uses
 * the current mode's map and framing, while the boards share one map.
 */
#include "games/park/scenes/backdrop.h"

#include "frames/park_tiles.h"
#include "games/park/field/terrain.h"

namespace tufflo::park {
namespace {

constexpr float kBlockScale = 42;

TileMap& addMap(Kit& kit, Group& parent, std::string fileName) {
    auto& map = parent.add<TileMap>(mapPathOf(kit.settings, std::move(fileName)));
    map.camera().setBlockScale(kBlockScale);
    map.camera().placeAt({kit.engine.random(map.grid().columns), kit.engine.random(map.grid().rows)});
    return map;
}

void frameInsideMargins(TileMap& map, Kit& kit) {
    map.camera().limitTo(Terrain(kit, map).insideMargins(map.grid().cells()));
}

void frameMeadow(TileMap& map, Kit& kit) {
    constexpr int kKindsOfFlower = 12;
    frameInsideMargins(map, kit);
    Random& random = kit.engine.random;
    map.grid().cells().shrunk({3, 3}).forEach([&](Cell cell) {
        // About 75 cells in a thousand get a decoration. The draw runs from 1 to 12, so one is
        // taken off to index the array.
        if (random() <= 0.075)
            map.setTile(cell, Layer::props, ParkTile::decoration[random(kKindsOfFlower) - 1]);
    });
}

void framePasture(TileMap& map, Kit& kit) {
    // Only the margin on the right is cut off: 40 columns with a margin of 5 leave 1 to 35.
    map.camera().limitTo({{1, 1}, {map.grid().columns - Terrain(kit, map).margins().x, map.grid().rows}});
}

void frameStartOfTrack(TileMap& map, Kit& kit) {
    map.camera().limitTo({{1, 1}, {14, map.grid().rows}});
    Terrain(kit, map).scatterDecor(0.15, {{1, 2}, {16, 13}});
}

struct Framing {
    std::string_view mode;
    void (*apply)(TileMap&, Kit&);
};

/// Any other mode is framed inside its margins.
constexpr std::array kFramings{
    Framing{"TMch", frameMeadow},       Framing{"TPrd", frameMeadow},
    Framing{"TRsc", framePasture},      Framing{"TJog", frameStartOfTrack},
    Framing{"TSpr", frameStartOfTrack}, Framing{"TBlt", frameStartOfTrack},
};

}  // namespace

void addTitleBackdrop(Park& park, Group& parent) {
    TileMap& map = addMap(park.kit, parent, park.mapFile());
    // A mode that is not in the table, such as `TChs`, gives `end`, which must not be
    // dereferenced.
    const auto* framing = std::ranges::find(kFramings, park.gamemode, &Framing::mode);
    (framing == kFramings.end() ? frameInsideMargins : framing->apply)(map, park.kit);
    // Refreshed last, once the framing has set its tiles and limits.
    map.refresh();
}

void addBoardBackdrop(Park& park, Group& parent) {
    TileMap& map = addMap(park.kit, parent, "mapLdb1.tmx");
    frameInsideMargins(map, park.kit);
    map.refresh();
}

}  // namespace tufflo::park
