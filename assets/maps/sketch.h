#pragma once

// A map as its author writes it: a text file of grids and a legend. README.md describes the format.

#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "maps/catalogue.h"

namespace tufflo::maps {

/// Where in a sketch something was written; the column is 0 for a whole line.
struct Origin {
    std::string file;
    int line = 0;
    int column = 0;
};

/// A mistake in a sketch, worded as a compiler would: "file:line:column: what".
class SketchError : public std::runtime_error {
public:
    SketchError(const Origin& origin, const std::string& what);
};

/// A place on a map, counted from 0.
struct Spot {
    int x;
    int y;

    constexpr Spot operator+(Spot step) const { return {x + step.x, y + step.y}; }
    constexpr auto operator<=>(const Spot&) const = default;
};

/// The neighbours of a spot, in the order of the `Link` bits.
inline constexpr std::array<Spot, 4> kSides{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

enum class Mowing { none, columns, rows };
enum class Promise { track, pasture };

struct Cell {
    std::array<const TileKind*, kLayerCount> kinds{};
    bool onVerge = false;  ///< Stays true when sand is laid over the verge.
    Origin origin;

    const TileKind* on(Layer layer) const { return kinds[static_cast<int>(layer)]; }
    bool has(Property property) const;
};

struct Sketch {
    std::string name;
    int columns = 0;
    int rows = 0;
    Mowing mowing = Mowing::none;
    bool wraps = false;
    int scatterPercent = 0;
    std::map<std::string, std::string> properties;
    std::vector<Promise> promises;
    std::vector<Cell> cells;

    bool contains(Spot spot) const;
    /// The spot itself or, for one beyond the edge, where it wraps to or else the nearest on the map.
    Spot onMap(Spot spot) const;
    int indexOf(Spot spot) const { return spot.y * columns + spot.x; }
    const Cell& at(Spot spot) const { return cells[indexOf(onMap(spot))]; }
    /// Every spot, row by row.
    std::vector<Spot> spots() const;
};

/// Throws `SketchError`.
Sketch readSketch(const std::filesystem::path& file);

}  // namespace tufflo::maps
