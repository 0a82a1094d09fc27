/*
 * Keeps a tile map on the screen: the map that is read becomes one display layer per tile layer,
 * and the camera places the whole group. update() lets one frame pass and ends in refresh(), which
 * also works alone to show a change at once. Sprites are made on the layers, while sprites_ holds
 * handles that turn empty when a sprite is gone, so the loops test a handle before using it.
 */
#include "engine/tilemap/tile_map.h"

#include "engine/core/fault.h"
#include "engine/display/stage.h"

namespace tufflo {
namespace {

MapFile readMap(const Stage& stage, const std::string& fileName, Wrap wrap = {}) {
    MapFile map = MapFile::read(stage.assetFolder(), fileName);
    map.grid.wrap = wrap;
    return map;
}

}  // namespace

// The catalogue and the camera are built from file_, so file_ has to stay declared ahead of them.
TileMap::TileMap(Stage& stage, const std::string& fileName, const MapOptions& options)
    : Group(stage),
      options_(options),
      file_(readMap(stage, fileName, options.wrap)),
      catalogue_(file_, stage.pictures()),
      camera_(file_.grid, stage.screen().visible()) {
    for (int number = 1; number <= std::ssize(file_.layers); ++number) {
        layers_.push_back(&add<MapLayer>(file_, catalogue_, number));
    }
    refresh();
}

void TileMap::update() {
    if (!frozen) {
        // By index, because an arrival may add sprites. NOLINTNEXTLINE(modernize-loop-convert)
        for (std::size_t index = 0, count = sprites_.size(); index < count; ++index) {
            // The count is taken before the loop, so a sprite added by an arrival starts to glide
            // on the next frame.
            if (MapSprite* sprite = sprites_[index].get()) sprite->advanceGlide();
        }
        camera_.advance();
        time_ += kFrameTime;
    }
    // Empty handles go only after the loop, as erasing inside it would shift the indices. This
    // also happens while frozen.
    std::erase_if(sprites_, [](const Handle<MapSprite>& sprite) { return !sprite; });
    refresh();
}

void TileMap::refresh() {
    for (const auto& sprite : sprites_) {
        if (sprite) sprite->keepUpWithCarrier();
    }
    camera_.settle();
    position = camera_.transform().origin;
    setScale(camera_.scale());
    // inSight() measures from the camera's position, so this must come after settle(), or sprites
    // near a wrapping edge could be put at the wrong repeat.
    for (const auto& sprite : sprites_) {
        if (sprite) sprite->position = inSight(sprite->levelPosition());
    }
    if (options_.sortsSprites) {
        for (MapLayer* layer : layers_) layer->sortSprites(options_.sortResolution);
    }
    catalogue_.animate(time_);
}

void TileMap::setTile(Cell cell, int layer, int number) {
    // 0 clears the place and needs no tile set.
    if (number != 0 && !file_.setOf(number)) throw Fault("The map {} has no tile {}", file_.name, number);
    file_.setTile(cell, layer, Tile{}.renumbered(number));
}

void TileMap::splice(const std::string& fileName, const Splice& how) {
    auto known = spliced_.find(fileName);
    if (known == spliced_.end()) known = spliced_.emplace(fileName, readMap(stage(), fileName)).first;
    const MapFile& source = known->second;

    const CellRange from = how.from.value_or(source.grid.cells());
    from.forEach([&](Cell cell) {
        if (!source.grid.cells().contains(cell)) return;
        // With a range that starts at (2, 3) and a target of (10, 10), cell (4, 3) lands on (12,
        // 10).
        const Cell target = how.to + (cell - from.first);
        for (int layer = 1; layer <= std::ssize(source.layers); ++layer) {
            // Overwriting copies empty places too, so they erase what was here.
            if (how.overwrite || tileAt(target, layer) == 0) {
                file_.setTile(target, layer, translated(source.tileAt(cell, layer), source));
            }
        }
    });
}

Tile TileMap::translated(Tile tile, const MapFile& source) const {
    const TileSet* theirs = source.setOf(tile.number());
    if (!theirs) return {};
    // Files may number the same picture differently, so the place within the set is what carries
    // over: tile 70 of a set from 65 has place 5, and becomes 6 in a set from 1.
    const int place = tile.number() - theirs->firstNumber;
    const auto ours = std::ranges::find(file_.tileSets, theirs->image, &TileSet::image);
    if (ours == file_.tileSets.end() || place >= ours->count) {
        throw Fault("The map {} has tiles that {} lacks", source.name, file_.name);
    }
    return tile.renumbered(ours->firstNumber + place);
}

int TileMap::spriteLayer() const {
    // The search stops short of the last layer, so finding nothing already points at the top one.
    // There must be at least one layer.
    const auto found = std::find_if(file_.layers.begin(), file_.layers.end() - 1, [](const TileLayer& layer) {
        return layer.properties.has("spriteLayer");
    });
    return static_cast<int>(found - file_.layers.begin()) + 1;
}

MapLayer& TileMap::layerNumbered(int layer) const {
    return *layers_[std::clamp(layer, 1, static_cast<int>(layers_.size())) - 1];
}

void TileMap::enlist(MapSprite& sprite, Cell cell) {
    sprite.serial_ = ++spritesAdded_;
    sprite.placeAt(cell);
    sprites_.emplace_back(sprite);
}

std::vector<MapSprite*> TileMap::spritesAt(Cell cell) const {
    std::vector<MapSprite*> found;
    for (const MapLayer* layer : layers_) {
        for (const auto& child : layer->children()) {
            // The cast relies on layers having no children other than MapSprites.
            auto& sprite = static_cast<MapSprite&>(*child);
            if (sprite.cell() == grid().wrapped(cell)) found.push_back(&sprite);
        }
    }
    return found;
}

int TileMap::spriteCount() const {
    // Counts the handles that still hold a sprite, since emptied ones stay listed until the next
    // update().
    return static_cast<int>(std::ranges::count_if(sprites_, &Handle<MapSprite>::get));
}

Rect TileMap::bounds() const {
    return camera_.transform().inverse()(stage().screen().visible());
}

}  // namespace tufflo
