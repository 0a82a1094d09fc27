#include "games/park/scenes/backdrop.h"

#include "engine/tilemap/tile_map.h"

namespace tufflo::park {
namespace {

constexpr float kBlockScale = 42;

TileMap& addMap(Kit& kit, Group& parent, std::string fileName) {
    Settings& settings = kit.settings;
    settings.mapPath = fmt::format("_img{}/", Park::gamemaster);
    settings.mapNext = std::move(fileName);

    auto& map = parent.add<TileMap>(settings.mapPath + settings.mapNext);
    map.camera().setBlockScale(kBlockScale);
    map.camera().placeAt({kit.engine.random(map.grid().columns), kit.engine.random(map.grid().rows)});
    return map;
}

Cell marginsOf(const TileMap& map) {
    return {map.properties().number("offX"), map.properties().number("offY")};
}

void frameInsideMargins(TileMap& map, Kit&) {
    map.camera().limitTo(map.grid().cells().shrunk(marginsOf(map)));
}

void frameMeadow(TileMap& map, Kit& kit) {
    frameInsideMargins(map, kit);
    Random& random = kit.engine.random;
    map.grid().cells().shrunk({3, 3}).forEach([&](Cell cell) {
        if (random() <= 0.075) map.setTile(cell, 3, 144 + random(12));
    });
}

void framePasture(TileMap& map, Kit&) {
    map.camera().limitTo({{1, 1}, {map.grid().columns - marginsOf(map).x, map.grid().rows}});
}

void frameStartOfTrack(TileMap& map, Kit& kit) {
    map.camera().limitTo({{1, 1}, {14, map.grid().rows}});
    Random& random = kit.engine.random;
    CellRange{{1, 2}, {16, 13}}.shrunk(marginsOf(map)).forEach([&](Cell cell) {
        const int tile = 144 + random(kit.switches.isPaid() ? 14 : 8);
        if (random() <= 0.15 && !map.propertiesAt(cell, 2).has("logo")) map.setTile(cell, 2, tile);
    });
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
    TileMap& map = addMap(park.kit, parent, fmt::format("map{}{}.tmx", park.gamemode, park.imap));
    const auto* framing = std::ranges::find(kFramings, park.gamemode, &Framing::mode);
    (framing == kFramings.end() ? frameInsideMargins : framing->apply)(map, park.kit);
    map.refresh();
}

void addBoardBackdrop(Park& park, Group& parent) {
    TileMap& map = addMap(park.kit, parent, "mapLdb1.tmx");
    frameInsideMargins(map, park.kit);
    map.refresh();
}

}  // namespace tufflo::park
