/*
 * Reads a Tiled map and its tile sets from XML into a MapFile, checking numbers against limits on
 * the way, so that later code can index by them. MapFile::read opens the map as a TiledDocument,
 * reads the tile sets, and only then the layers, because each tile in a layer is looked up among
 * the sets. A problem found on the way goes through TiledDocument::fail, which throws a Fault with
 * the path of the document at hand, be it the map or an external tile set.
 */
#include "engine/tilemap/map_file.h"

#include <pugixml.hpp>

#include <filesystem>

#include "engine/core/fault.h"
#include "engine/tilemap/layer_data.h"

namespace tufflo {
namespace {

// Far beyond any real map; they keep a damaged file from asking for all the memory there is.
constexpr int kMostCellsAcross = 1024;
constexpr int kMostLayers = 64;
// Limits both a set's count and its first number, so first number plus count, which sizes the
// table of TileCatalogue, is at most 131072.
constexpr int kMostTiles = 1 << 16;
constexpr int kMostPixels = 1 << 14;

/// One of Tiled's XML files, which reports what is wrong with it under its own name.
class TiledDocument {
public:
    // path_ is declared before name_ and so is built first, while `name` still holds its value;
    // swapping the two members would build the path from a moved-from name.
    TiledDocument(const std::filesystem::path& folder, std::filesystem::path name, const char* rootName)
        : path_(folder / name), name_(std::move(name)) {
        if (std::error_code ignored; !is_regular_file(path_, ignored)) fail("there is no such file");
        if (const auto result = document_.load_file(path_.c_str()); !result) fail(result.description());
        root = document_.child(rootName);
        if (!root) fail(fmt::format("it holds no {}", rootName));
    }

    // Points into document_, so it and the nodes reached from it are valid only as long as this
    // object lives.
    pugi::xml_node root;

    [[noreturn]] void fail(std::string_view reason) const {
        throw Fault("Cannot read the map file {}: {}", path_.string(), reason);
    }

    /// An attribute that is left out reads as 0.
    int number(pugi::xml_node element, const char* attribute, int lowest, int highest) const {
        // A lowest value of 1 therefore makes an attribute compulsory, while a lowest value of 0
        // makes it optional.
        const int value = element.attribute(attribute).as_int();
        if (value < lowest || value > highest) {
            fail(fmt::format("the {} of a {} is not from {} to {}", attribute, element.name(), lowest,
                             highest));
        }
        return value;
    }

    Vec2 tileSize(pugi::xml_node element) const {
        return {number(element, "tilewidth", 1, kMostPixels), number(element, "tileheight", 1, kMostPixels)};
    }

    /// The name of a file that this one refers to.
    std::filesystem::path beside(pugi::xml_attribute source) const {
        // The result is relative to the folder, not to this file: in "maps/town.tmx" the source
        // "../sets/trees.tsx" becomes "sets/trees.tsx".
        return (name_.parent_path() / source.value()).lexically_normal();
    }

private:
    std::filesystem::path path_;
    std::filesystem::path name_;
    pugi::xml_document document_;
};

Properties readProperties(pugi::xml_node owner) {
    Properties properties;
    for (const pugi::xml_node property : owner.child("properties").children("property")) {
        // Tiled writes a value of several lines as the element's text.
        properties.add(property.attribute("name").value(),
                       property.attribute("value").as_string(property.child_value()));
    }
    return properties;
}

TileSet readTileSet(const TiledDocument& file, pugi::xml_node element) {
    const pugi::xml_node image = element.child("image");
    if (!image.attribute("source")) file.fail("a tile set has no picture");

    TileSet set{.image = file.beside(image.attribute("source")),
                .tileSize = file.tileSize(element),
                .margin = file.number(element, "margin", 0, kMostPixels),
                .spacing = file.number(element, "spacing", 0, kMostPixels)};
    const auto tilesAlong = [&](const char* side, float tileSide) {
        // The last tile in a row has no spacing after it, so one spacing is added to the room.
        // With a width of 67, tiles of 16, no margin and a spacing of 1, 68 / 17 gives 4 tiles,
        // where 67 / 17 would give 3.
        const int room = file.number(image, side, 1, kMostPixels) - set.margin + set.spacing;
        // A margin wider than the picture makes the room negative; without the 0, two negative
        // sides would multiply to a positive count.
        return std::max(0, room / (static_cast<int>(tileSide) + set.spacing));
    };
    set.columns = tilesAlong("width", set.tileSize.x);
    set.count = set.columns * tilesAlong("height", set.tileSize.y);
    if (set.count < 1 || set.count > kMostTiles) file.fail("a tile set's tiles do not suit its picture");

    for (const pugi::xml_node tile : element.children("tile")) {
        // TileCatalogue adds such ids to the set's first number and indexes its table without a
        // check, so they must stay below the count here.
        const int id = file.number(tile, "id", 0, set.count - 1);
        set.properties[id] = readProperties(tile);
        for (const pugi::xml_node frame : tile.child("animation").children("frame")) {
            constexpr int kLongestFrame = 3'600'000;
            // A frame lasts at least 1, which keeps the sum of an animation's times above 0;
            // TileCatalogue::animate divides by that sum.
            set.animations[id].push_back({file.number(frame, "tileid", 0, set.count - 1),
                                          Millis(file.number(frame, "duration", 1, kLongestFrame))});
        }
    }
    return set;
}

std::vector<Tile> readTiles(const TiledDocument& file, pugi::xml_node data, std::size_t count) {
    std::optional<std::vector<Tile>> tiles;
    if (const pugi::xml_attribute encoding = data.attribute("encoding")) {
        const std::string_view compression = data.attribute("compression").value();
        if (!isReadCompression(compression)) {
            file.fail(fmt::format("a layer is packed with {}, which is not read: only zlib and gzip are",
                                  compression));
        }
        tiles = decodeLayerData(data.child_value(), encoding.value(), compression, count);
    } else {
        // Without an encoding each tile is an element of its own, and a missing gid reads as 0, an
        // empty cell.
        tiles.emplace();
        for (const pugi::xml_node tile : data.children("tile"))
            tiles->push_back({tile.attribute("gid").as_uint()});
    }
    // CSV, plain base64 and tile elements may yield another number of tiles without an error, so
    // the size is compared here for all forms. MapFile::indexOf relies on full layers.
    if (!tiles || tiles->size() != count) file.fail("the tiles of a layer are damaged");
    return std::move(*tiles);
}

void readLayers(const TiledDocument& file, MapFile& map) {
    const auto count = static_cast<std::size_t>(map.grid.columns) * map.grid.rows;
    for (const pugi::xml_node element : file.root.children()) {
        const std::string_view kind = element.name();
        // Only direct children of the root are visited, so the layers within a group would be
        // passed over silently.
        if (kind == "group") file.fail("its layers are grouped");
        if (kind != "layer" && kind != "objectgroup" && kind != "imagelayer") continue;
        if (std::ssize(map.layers) == kMostLayers) file.fail("it has too many layers");

        const float opacity = element.attribute("opacity").as_float(1);
        // An opacity outside 0 to 1 counts as 1, and so does NaN, which fails both comparisons.
        // Object and image layers get a full set of empty tiles, which keeps the numbers of the
        // layers after them and lets tileAt index them like the others.
        map.layers.push_back({.visible = element.attribute("visible").as_bool(true),
                              .opacity = opacity >= 0 && opacity < 1 ? opacity : 1,
                              .properties = readProperties(element),
                              .tiles = kind == "layer" ? readTiles(file, element.child("data"), count)
                                                       : std::vector<Tile>(count)});
        // The catalogue finds a tile by its number without a check, so a number that belongs to no
        // set must stop the reading here.
        for (const Tile tile : map.layers.back().tiles) {
            if (tile.number() != 0 && !map.setOf(tile.number())) {
                file.fail(fmt::format("no tile set has a tile {}", tile.number()));
            }
        }
    }
    if (map.layers.empty()) file.fail("it has no layers");
}

}  // namespace

MapFile MapFile::read(const std::string& folder, const std::string& name) {
    const TiledDocument file(folder, name, "map");
    if (file.root.attribute("orientation").value() != std::string_view("orthogonal") ||
        file.root.attribute("infinite").as_bool()) {
        file.fail("it is not an orthogonal map of a fixed size");
    }

    MapFile map{.name = name,
                .grid = {.columns = file.number(file.root, "width", 1, kMostCellsAcross),
                         .rows = file.number(file.root, "height", 1, kMostCellsAcross),
                         .tileSize = file.tileSize(file.root)},
                .properties = readProperties(file.root)};
    for (const pugi::xml_node element : file.root.children("tileset")) {
        if (const pugi::xml_attribute source = element.attribute("source")) {
            // Checked before the file is opened, or the XML parser would report a syntax error
            // that hides the real reason.
            if (const auto kind = std::filesystem::path(source.value()).extension();
                kind == ".tsj" || kind == ".json") {
                file.fail(
                    fmt::format("its tile set {} is JSON, and tile sets are read as TSX", source.value()));
            }
            // Made with its own name, so that its picture is found relative to the tile set's file
            // and not to the map. The set copies what it needs, and the document may go at the end
            // of this block.
            const TiledDocument external(folder, file.beside(source), "tileset");
            map.tileSets.push_back(readTileSet(external, external.root));
        } else {
            map.tileSets.push_back(readTileSet(file, element));
        }
        // The first number stands in the map's element even when the set is external, so it is
        // read from there in both cases. Starting at 1 leaves 0 for the empty cell.
        map.tileSets.back().firstNumber = file.number(element, "firstgid", 1, kMostTiles);
    }
    readLayers(file, map);
    return map;
}

const TileSet* MapFile::setOf(int number) const {
    // A picture may have room for more tiles than its set uses, so the later set has the say.
    const auto found = std::find_if(tileSets.rbegin(), tileSets.rend(),
                                    [&](const TileSet& set) { return set.holds(number); });
    // If one set holds 1 to 100 and the next starts at 81, the number 90 is found in the second.
    // The pointer is good until tileSets changes.
    return found == tileSets.rend() ? nullptr : &*found;
}

}  // namespace tufflo
