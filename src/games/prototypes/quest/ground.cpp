/*
 * Finds the line to walk on near a point, from JSON kept in the tiles' properties. A query finds
 * the point's cell, parses the surfaces of that cell's three layers if the last query was for
 * another cell, and compares those that span the point. Columns and cells count from 1.
 */
#include "games/prototypes/quest/ground.h"

#include <nlohmann/json.hpp>

#include "engine/core/fault.h"

namespace tufflo::prototypes::quest {
namespace {

constexpr std::array kSurfaceLayers{2, 3, 4};

// Rounding up gives a border to the column on its left: 16 is in column 1, 16.5 in column 2.
int columnAt(float x) {
    return static_cast<int>(std::ceil(x / Surface::kColumnWidth));
}

void appendSurfaces(const Properties& tile, std::vector<Surface>& surfaces) try {
    const nlohmann::json spans = nlohmann::json::parse(tile["surfaces"]);
    const nlohmann::json heights = nlohmann::json::parse(tile["surfaceData"]);
    for (std::size_t index = 0; index < spans.size(); ++index) {
        Surface surface{spans.at(index).at(0), spans.at(index).at(1), heights.at(index)};
        // There is one height more than there are columns: a span from 1 to 4 needs 5. slopeAt
        // relies on it when it reads the height after the last column.
        if (std::ssize(surface.heights) != surface.last - surface.first + 2) {
            throw Fault("The heights {} do not fit the spans {}", tile["surfaceData"], tile["surfaces"]);
        }
        surfaces.push_back(std::move(surface));
    }
} catch (const nlohmann::json::exception& error) {
    throw Fault("The surfaces of a tile cannot be read: {}", error.what());
}

}  // namespace

bool Surface::spans(float x) const {
    return columnAt(x) >= first && columnAt(x) <= last;
}

// With first 1 and heights 0, 8 and 12, an x of 20 lies in column 2: 8 + 0.25 * (20 - 16) = 9.
float Surface::heightAt(float x) const {
    const int column = columnAt(x);
    return heights[column - first] + slopeAt(x) * (x - static_cast<float>(column - 1) * kColumnWidth);
}

float Surface::slopeAt(float x) const {
    const int index = columnAt(x) - first;
    return (heights[index + 1] - heights[index]) / kColumnWidth;
}

Cell Ground::cellAt(Vec2 point) const {
    const Vec2 tile = map_.grid().tileSize;
    return {static_cast<int>(std::ceil(point.x / tile.x)), static_cast<int>(std::ceil(point.y / tile.y))};
}

// The answer is null when no surface spans the point. It points into surfaces_, which a query in
// another cell clears.
const Surface* Ground::nearestTo(Vec2 point) {
    const Cell cell = cellAt(point);
    if (gathered_ != cell) gather(cell);

    const Vec2 local = point - originOf(cell);
    const auto gap = [local](const Surface& surface) {
        return std::abs(surface.heightAt(local.x) - local.y);
    };
    const Surface* nearest = nullptr;
    for (const Surface& surface : surfaces_) {
        if (surface.spans(local.x) && (!nearest || gap(surface) < gap(*nearest))) nearest = &surface;
    }
    return nearest;
}

void Ground::gather(Cell cell) {
    gathered_ = cell;
    surfaces_.clear();
    for (const int layer : kSurfaceLayers) {
        const Properties& tile = map_.propertiesAt(cell, layer);
        if (!tile.empty()) appendSurfaces(tile, surfaces_);
    }
}

}  // namespace tufflo::prototypes::quest
