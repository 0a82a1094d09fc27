#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/tilemap/camera.h"
#include "engine/tilemap/map_layer.h"

namespace tufflo {

struct MapOptions {
    Wrap wrap;
    bool sortsSprites = false;
    int sortResolution = 32;  ///< how many depths are told apart in one row of cells
};

/// How another map is copied into this one.
struct Splice {
    Cell to;
    /// The part of the other map to take; all of it when not given.
    std::optional<CellRange> from;
    /// Else only the places that are empty are filled, layer by layer.
    bool overwrite = true;
};

/// A Tiled map on the screen, with sprites on its layers and a camera. The node's own space is in level
/// units, and the camera sets its position and scale. Layers count from 1, and a cell outside the map is
/// empty.
class TileMap : public Group {
public:
    /// `fileName` is taken from the asset folder. Throws a Fault that names what is missing or damaged.
    TileMap(Stage& stage, const std::string& fileName, const MapOptions& options = {});

    /// While frozen, glides, the camera's moves and animated tiles stand still.
    bool frozen = false;

    /// Moves everything on by one frame; its owner calls this once a frame, after the rules of the game.
    void update();
    /// Shows what has been changed, without any time passing.
    void refresh();

    const Grid& grid() const { return file_.grid; }
    const Properties& properties() const { return file_.properties; }
    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }

    /// The repeat of a point that is closest to the camera.
    Vec2 inSight(Vec2 point) const { return grid().nearest(point, camera_.position()); }
    Vec2 screenPositionOf(Cell cell) const { return toScreen(inSight(grid().centreOf(cell))); }

    /// Global tile numbers; 0 is no tile. Throws a Fault when no tile set has the number to be set.
    int tileAt(Cell cell, int layer) const { return file_.tileAt(cell, layer).number(); }
    void setTile(Cell cell, int layer, int number);
    const Properties& propertiesAt(Cell cell, int layer) const {
        return catalogue_.propertiesOf(file_.tileAt(cell, layer));
    }

    /// Copies from a map file that uses the same pictures, layer to layer. Each file is read only once.
    void splice(const std::string& fileName, const Splice& how);

    /// The first layer with the property `spriteLayer`, or else the top one.
    int spriteLayer() const;

    /// Makes a `T(stage, map, arguments...)` on a cell; on the top layer when the map has not that many.
    template <class T = MapSprite, class... Arguments>
    T& addSprite(int layer, Cell cell, Arguments&&... arguments) {
        T& sprite = layerNumbered(layer).add<T>(*this, std::forward<Arguments>(arguments)...);
        enlist(sprite, cell);
        return sprite;
    }

    /// Lower layers first, and back to front within a layer.
    std::vector<MapSprite*> spritesAt(Cell cell) const;
    int spriteCount() const;

    Rect bounds() const override;

private:
    MapLayer& layerNumbered(int layer) const;
    void enlist(MapSprite& sprite, Cell cell);
    Tile translated(Tile tile, const MapFile& source) const;

    MapOptions options_;
    MapFile file_;
    TileCatalogue catalogue_;
    Camera camera_;
    std::vector<MapLayer*> layers_;
    std::vector<Handle<MapSprite>> sprites_;
    int spritesAdded_ = 0;
    std::map<std::string, MapFile> spliced_;
    Millis time_{};
};

}  // namespace tufflo
