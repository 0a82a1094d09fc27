#pragma once

// Every tile of the park's tile set: what a sketch calls it, where it lies, how it joins its neighbours and
// what it means to the games. The map baker and the tile art both work from this one table.

#include <algorithm>
#include <array>
#include <string_view>

#include "frames/park_tiles.h"

namespace tufflo::maps {

/// The nine layers of a park map, from the bottom up.
enum class Layer { ground, decoration, props, scenery, creatures, overhead, rules, spawns, commands };
inline constexpr int kLayerCount = 9;

/// How the tiles of one kind fit together; this decides what a tile's `shape` means.
enum class Joining {
    block,  ///< A picture of `columns` by `rows` tiles; the shape counts them row by row.
    links,  ///< A line one cell thick; the shape is the set of `Link`s to its neighbours.
    patch,  ///< An area at least two cells thick; the shape is the set of `Corner`s that lie inside it.
};
enum Link { kLinkUp = 1, kLinkRight = 2, kLinkDown = 4, kLinkLeft = 8 };
enum Corner { kTopLeft = 1, kTopRight = 2, kBottomLeft = 4, kBottomRight = 8 };

/// What picks one of a kind's variants for a cell.
enum class Variety {
    chance,
    turf,    ///< The `Turf` under the cell.
    checks,  ///< Neighbours alternate.
};
enum class Turf { light, dark, verge };

struct Property {
    std::string_view name;
    std::string_view value;

    constexpr bool operator==(const Property&) const = default;
};
inline constexpr Property kSolid{"solid", "true"};
inline constexpr Property kGrass{"grass", "true"};
inline constexpr Property kLogo{"logo", "true"};

struct TileKind {
    std::string_view name;
    Layer layer;
    Property property{};
    Joining joining = Joining::block;
    int columns = 1;
    int rows = 1;
    int variants = 1;
    Variety variety = Variety::chance;
    int first = 0;  ///< The number of its first tile; given in the table only where the games rely on it.

    constexpr int shapes() const { return joining == Joining::block ? columns * rows : 16; }
    constexpr int count() const { return shapes() * variants; }
    constexpr int tile(int shape, int variant) const { return first + variant * shapes() + shape; }
};

/// Gives each kind that has no numbers yet the lowest run that is free.
template <std::size_t N>
constexpr std::array<TileKind, N> numbered(std::array<TileKind, N> kinds) {
    for (TileKind& kind : kinds) {
        if (kind.first != 0) continue;
        int first = 1;
        const auto inTheWay = [&](const TileKind& other) {
            return other.first != 0 && other.first < first + kind.count() &&
                   first < other.first + other.count();
        };
        for (auto other = kinds.begin(); (other = std::ranges::find_if(kinds, inTheWay)) != kinds.end();) {
            first = other->first + other->count();
        }
        kind.first = first;
    }
    return kinds;
}

// clang-format off
inline constexpr std::array kCatalogue = numbered(std::to_array<TileKind>({
    {.name = "meadow", .layer = Layer::ground, .variants = 2, .variety = Variety::turf},
    // The baker lays these two in place of the meadow: beside a verge, and where nobody has mown.
    {.name = "meadowEdge", .layer = Layer::ground, .joining = Joining::links, .variants = 2, .variety = Variety::turf},
    {.name = "wildMeadow", .layer = Layer::ground, .joining = Joining::patch},
    {.name = "verge", .layer = Layer::ground},
    {.name = "finishLine", .layer = Layer::ground},
    {.name = "sand", .layer = Layer::ground, .joining = Joining::patch, .variants = 3, .variety = Variety::turf},

    // The title screen strews flowers over the props layer, so pictures of several tiles lie above it.
    {.name = "woods", .layer = Layer::scenery, .property = kSolid, .joining = Joining::patch, .variants = 2,
     .variety = Variety::checks},
    {.name = "water", .layer = Layer::scenery, .property = kSolid, .joining = Joining::patch},
    {.name = "barn", .layer = Layer::scenery, .property = kSolid, .columns = 3, .rows = 3},
    {.name = "windmill", .layer = Layer::scenery, .property = kSolid, .columns = 2, .rows = 3},
    {.name = "oak", .layer = Layer::scenery, .property = kSolid, .columns = 2, .rows = 2, .variants = 2},
    {.name = "fruitTree", .layer = Layer::scenery, .property = kSolid, .rows = 2, .variants = 4},
    {.name = "pine", .layer = Layer::scenery, .property = kSolid, .rows = 2},
    {.name = "flag", .layer = Layer::scenery, .property = kSolid},
    {.name = "lilies", .layer = Layer::overhead, .variants = 2},
    {.name = "duck", .layer = Layer::overhead},

    {.name = "fence", .layer = Layer::props, .property = kSolid, .joining = Joining::links},
    {.name = "hedge", .layer = Layer::props, .property = kSolid, .joining = Joining::links},
    {.name = "bush", .layer = Layer::props, .property = kSolid, .variants = 3},
    {.name = "rock", .layer = Layer::props, .property = kSolid, .variants = 2},
    {.name = "log", .layer = Layer::props, .property = kSolid},
    {.name = "stump", .layer = Layer::props, .property = kSolid},
    {.name = "hay", .layer = Layer::props, .property = kSolid, .variants = 2},
    {.name = "harvest", .layer = Layer::props, .property = kSolid, .variants = 3},
    {.name = "beehive", .layer = Layer::props, .property = kSolid},
    {.name = "signpost", .layer = Layer::props, .property = kSolid},
    {.name = "grass", .layer = Layer::props, .property = kGrass, .variants = 3},
    {.name = "eatenGrass", .layer = Layer::props, .variants = ParkTile::eatenGrass.count,
     .first = ParkTile::eatenGrass.first},
    {.name = "tallGrass", .layer = Layer::props, .property = kGrass, .variants = 2},
    {.name = "tallGrassFront", .layer = Layer::overhead, .variants = 2},

    {.name = "decoration", .layer = Layer::decoration, .variants = ParkTile::decoration.count,
     .first = ParkTile::decoration.first},
    {.name = "daisies", .layer = Layer::decoration, .variants = 5},
    {.name = "poppies", .layer = Layer::decoration, .variants = 5},
    {.name = "bluebells", .layer = Layer::decoration, .variants = 5},
    {.name = "picnic", .layer = Layer::decoration, .property = kLogo, .columns = 2, .rows = 2},
    {.name = "logo", .layer = Layer::decoration, .property = kLogo, .columns = 6},

    {.name = "noMonkey", .layer = Layer::rules, .property = {"none", "npc"}},
    {.name = "notInBolt", .layer = Layer::rules, .property = {"none", "prop"}},
    {.name = "byChance", .layer = Layer::rules, .property = {"random", "prop"}},
    {.name = "always", .layer = Layer::rules, .property = {"keep", "prop"}},
    {.name = "sheepEntry", .layer = Layer::rules, .property = {"respawn", "sheep"}},
    {.name = "bombEntry", .layer = Layer::rules, .property = {"respawn", "bomb"}},
    {.name = "guard1", .layer = Layer::rules, .property = {"guard", "1"}},
    {.name = "guard2", .layer = Layer::rules, .property = {"guard", "2"}},
    {.name = "guard3", .layer = Layer::rules, .property = {"guard", "3"}},
    {.name = "guard4", .layer = Layer::rules, .property = {"guard", "4"}},
    {.name = "wolf", .layer = Layer::spawns, .property = {"respawn", "wolf"}},
    {.name = "rival", .layer = Layer::spawns, .property = {"respawn", "sheep"}},
    {.name = "goUp", .layer = Layer::commands, .property = {"cmdmv", "u"}},
    {.name = "goDown", .layer = Layer::commands, .property = {"cmdmv", "d"}},
    {.name = "goLeft", .layer = Layer::commands, .property = {"cmdmv", "l"}},
    {.name = "goRight", .layer = Layer::commands, .property = {"cmdmv", "r"}},
    {.name = "goal", .layer = Layer::commands, .property = {"cmdmv", "goal"}},
}));
// clang-format on

/// Null when the catalogue has no such kind.
constexpr const TileKind* findKind(std::string_view name) {
    const auto found = std::ranges::find(kCatalogue, name, &TileKind::name);
    return found == kCatalogue.end() ? nullptr : &*found;
}

/// The tile set's files and the lay-out of its plain picture.
namespace TileSet {

inline constexpr std::string_view folder = "_imgTFLPrk";
inline constexpr std::string_view name = "TFLPrkTiles";

/// Each tile is drawn this far beyond its edges, so that filtering never reaches a neighbour.
inline constexpr int margin = 1;
inline constexpr int pitch = ParkTile::side + 2 * margin;
inline constexpr int columns = 20;
inline constexpr int rows = 16;

static_assert(std::ranges::all_of(kCatalogue, [](const TileKind& kind) {
    return kind.first + kind.count() - 1 <= columns * rows;
}));

}  // namespace TileSet

}  // namespace tufflo::maps
