/*
 * Fills one table, indexed by global tile number, with pointers to each tile's picture and
 * properties. Drawing reads `shown`, which animate redirects to the picture of the current frame,
 * while `own` stays as the constructor set it.
 */
#include "engine/tilemap/tile_catalogue.h"

#include "engine/core/fault.h"
#include "engine/render/picture_library.h"

namespace tufflo {
namespace {

const Region kNoPicture;
const Properties kNoProperties;

}  // namespace

TileCatalogue::TileCatalogue(const MapFile& map, PictureLibrary& pictures) : map_(map) {
    int end = 1;
    for (const TileSet& set : map.tileSets) end = std::max(end, set.firstNumber + set.count);
    // The entry for 0 and those in gaps between sets keep these empty defaults, so a lookup there
    // still has something to refer to.
    entries_.assign(end, {&kNoPicture, &kNoPicture, &kNoProperties});

    for (const TileSet& set : map.tileSets) {
        const Picture& picture = pictures.load(set.image);
        // The last tile lies in the bottom right corner of the set, so if it fits, the others do
        // too.
        if (!Rect::at({}, picture.size()).contains(set.frameOf(set.count - 1).bottomRight())) {
            throw Fault("The picture {} is too small for the tiles of {}", picture.path(), map.name);
        }
        for (int tile = 0; tile < set.count; ++tile) {
            const Region& region = picture.region(set.frameOf(tile));
            // Where the ranges of two sets overlap, the later one overwrites the earlier, in
            // agreement with MapFile::setOf.
            entries_[set.firstNumber + tile] = {&region, &region, &kNoProperties};
        }
        for (const auto& [tile, properties] : set.properties) {
            entries_[set.firstNumber + tile].properties = &properties;
        }
        // With cells of 16 by 16, a tile of 16 by 32 gives the point (15, 31) in cell (1, 2), a
        // reach of (0, 1). Without taking 1 off, an exact fit would count as a cell more.
        const Cell reach = map.grid.cellAt(set.tileSize - Vec2{1, 1}) - Cell{1, 1};
        overhang_ = {std::max(overhang_.x, reach.x), std::max(overhang_.y, reach.y)};
    }
}

void TileCatalogue::animate(Millis time) {
    for (const TileSet& set : map_.tileSets) {
        for (const auto& [tile, frames] : set.animations) {
            Millis pass{};
            for (const auto& frame : frames) pass += frame.time;
            Millis left{std::fmod((time + kTimeSlack).count(), pass.count())};
            auto frame = frames.begin();
            // The remainder is less than the sum of the times, so this stops before the frames run
            // out.
            for (; left >= frame->time; ++frame) left -= frame->time;
            // Taken from `own`, so a frame that is itself an animated tile does not pass on its
            // current picture.
            entries_[set.firstNumber + tile].shown = entries_[set.firstNumber + frame->tile].own;
        }
    }
}

}  // namespace tufflo
