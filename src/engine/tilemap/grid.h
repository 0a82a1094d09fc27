#pragma once

#include <cmath>

#include "engine/core/geometry.h"

namespace tufflo {

/// A column and a row of a map, counted from 1 at the top left; or an offset in columns and rows.
struct Cell {
    int x = 0;
    int y = 0;

    constexpr Cell operator+(Cell offset) const { return {x + offset.x, y + offset.y}; }
    constexpr Cell operator-(Cell offset) const { return {x - offset.x, y - offset.y}; }
    constexpr bool operator==(const Cell&) const = default;
};

/// A rectangle of cells, both corners included.
struct CellRange {
    Cell first;
    Cell last;

    constexpr bool contains(Cell cell) const {
        return cell.x >= first.x && cell.x <= last.x && cell.y >= first.y && cell.y <= last.y;
    }
    constexpr CellRange shrunk(Cell by) const { return {first + by, last - by}; }

    /// Column by column.
    void forEach(const auto& visit) const {
        for (int x = first.x; x <= last.x; ++x) {
            for (int y = first.y; y <= last.y; ++y) visit(Cell{x, y});
        }
    }
};

/// The axes on which a map's two edges meet.
struct Wrap {
    bool x = false;
    bool y = false;
};

/// The geometry of a map. Positions are in level units: the pixels of the map file, from its top left corner.
struct Grid {
    int columns = 0;
    int rows = 0;
    Vec2 tileSize;
    Wrap wrap;

    constexpr CellRange cells() const { return {{1, 1}, {columns, rows}}; }
    constexpr Vec2 size() const { return tileSize * Vec2{columns, rows}; }

    constexpr Vec2 centreOf(Cell cell) const { return tileSize * Vec2{cell.x - 0.5, cell.y - 0.5}; }
    Cell cellAt(Vec2 point) const {
        return {static_cast<int>(std::floor(point.x / tileSize.x)) + 1,
                static_cast<int>(std::floor(point.y / tileSize.y)) + 1};
    }

    /// Brings a cell or a point back onto the map, on the axes that wrap.
    constexpr Cell wrapped(Cell cell) const {
        const auto around = [](int place, int count) { return ((place - 1) % count + count) % count + 1; };
        return {wrap.x ? around(cell.x, columns) : cell.x, wrap.y ? around(cell.y, rows) : cell.y};
    }
    Vec2 wrapped(Vec2 point) const { return nearest(point, size() / 2); }

    /// From one cell to another, the short way round.
    Cell offset(Cell from, Cell to) const { return cellAt(nearest(centreOf(to), centreOf(from))) - from; }

    /// Of all the places where a wrapping map repeats `point`, the closest to `to`.
    Vec2 nearest(Vec2 point, Vec2 to) const {
        const auto closest = [](float place, float other, float period) {
            return place - period * std::floor((place - other) / period + 0.5f);
        };
        return {wrap.x ? closest(point.x, to.x, size().x) : point.x,
                wrap.y ? closest(point.y, to.y, size().y) : point.y};
    }
};

}  // namespace tufflo
