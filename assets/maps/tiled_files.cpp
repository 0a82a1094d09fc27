/*
 * Writes the tile set and the maps as Tiled's XML, building each document in memory and saving it
 * at the end. A sketch is first turned into a `TiledMap` with one layer per `Layer`, which the
 * other `writeMap` then writes; a map that is already a `TiledMap` goes there directly. Tile
 * numbers count from 1 in the catalogue and in the maps, where 0 is an empty cell, but from 0
 * inside the tile set file.
 */
#include "maps/tiled_files.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include "maps/tiling.h"

namespace tufflo::maps {
namespace {

// In the order of `Layer`, whose values index it.
constexpr std::array<std::string_view, kLayerCount> kLayerNames{
    "ground", "decoration", "props", "scenery", "creatures", "overhead", "rules", "spawns", "commands"};

// Formats any value as text, so that one list of attributes can mix numbers and strings. The name
// is kept as a bare pointer and must outlive the attribute; a literal does.
struct Attribute {
    template <class Value>
    Attribute(const char* name, const Value& value) : name(name), text(fmt::format("{}", value)) {}

    const char* name;
    std::string text;
};

pugi::xml_node addElement(pugi::xml_node parent, const char* name,
                          std::initializer_list<Attribute> attributes) {
    pugi::xml_node element = parent.append_child(name);
    for (const Attribute& attribute : attributes)
        element.append_attribute(attribute.name) = attribute.text.c_str();
    return element;
}

void addProperty(pugi::xml_node owner, Property property) {
    // An element holds one list for all its properties, so a second property joins the list that
    // the first one made.
    const pugi::xml_node list =
        owner.child("properties") ? owner.child("properties") : owner.append_child("properties");
    addElement(list, "property", {{"name", property.name}, {"value", property.value}});
}

std::string tileSetFile(std::string_view extension) {
    return fmt::format("{}.{}", TileSet::name, extension);
}

std::string commaSeparated(const std::vector<int>& tiles, std::size_t columns) {
    std::string text;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Six tiles in 3 columns give "1,2,3," and "4,5,6" on lines of their own: the comma also
        // ends a row, but not the last tile.
        text +=
            fmt::format("{}{}{}", i % columns == 0 ? "\n" : "", tiles[i], i + 1 < tiles.size() ? "," : "\n");
    }
    return text;
}

void addLayer(pugi::xml_node parent, const TiledMap& map, const TiledMap::Layer& layer, int id) {
    pugi::xml_node element = addElement(
        parent, "layer", {{"id", id}, {"name", layer.name}, {"width", map.columns}, {"height", map.rows}});
    // Left out for a visible layer, because Tiled shows a layer unless told otherwise.
    if (!layer.visible) element.append_attribute("visible") = 0;
    if (layer.holdsSprites) addProperty(element, {"spriteLayer", "true"});
    addElement(element, "data", {{"encoding", "csv"}}).text() =
        commaSeparated(layer.tiles, map.columns).c_str();
}

void save(const pugi::xml_document& document, const std::filesystem::path& file) {
    if (!document.save_file(file.c_str(), " ")) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void writeTileSet(const std::filesystem::path& folder) {
    pugi::xml_document document;
    const pugi::xml_node tileSet = addElement(document, "tileset",
                                              {{"version", "1.8"},
                                               {"name", TileSet::name},
                                               {"tilewidth", ParkTile::side},
                                               {"tileheight", ParkTile::side},
                                               {"spacing", 2 * TileSet::margin},
                                               {"margin", TileSet::margin},
                                               {"tilecount", TileSet::columns * TileSet::rows},
                                               {"columns", TileSet::columns}});
    // The size agrees with the spacing above: 20 tiles with 19 gaps of 2 and a margin of 1 at both
    // ends take 40 pixels more than the tiles themselves, which is 20 times the pitch.
    addElement(tileSet, "image",
               {{"source", tileSetFile("png")},
                {"width", TileSet::columns * TileSet::pitch},
                {"height", TileSet::rows * TileSet::pitch}});
    for (const TileKind& kind : kCatalogue) {
        // A tile needs an element of its own just to carry a property; plain ones are covered by
        // the tile count.
        if (kind.property.name.empty()) continue;
        for (int tile = kind.first; tile < kind.first + kind.count(); ++tile) {
            addProperty(addElement(tileSet, "tile", {{"id", tile - 1}}), kind.property);
        }
    }
    save(document, folder / tileSetFile("tsx"));
}

void writeMap(const TiledMap& map, const std::filesystem::path& file) {
    pugi::xml_document document;
    // Layer ids run from 1, so nine layers make the next id 10.
    const pugi::xml_node root = addElement(document, "map",
                                           {{"version", "1.8"},
                                            {"orientation", "orthogonal"},
                                            {"renderorder", "right-down"},
                                            {"width", map.columns},
                                            {"height", map.rows},
                                            {"tilewidth", map.tileSide},
                                            {"tileheight", map.tileSide},
                                            {"nextlayerid", map.layers.size() + 1}});
    for (const auto& [name, value] : map.properties) addProperty(root, {name, value});
    // With a first number of 1, the catalogue's numbers go into the layers unchanged. Tiled looks
    // for the source relative to the map's own file.
    addElement(root, "tileset", {{"firstgid", 1}, {"source", map.tileSet}});
    for (int id = 0; const TiledMap::Layer& layer : map.layers) addLayer(root, map, layer, ++id);
    save(document, file);
}

void writeMap(const Sketch& sketch, const std::filesystem::path& folder) {
    TiledMap map{sketch.columns, sketch.rows, ParkTile::side, tileSetFile("tsx"), sketch.properties};
    for (int index = 0; index < kLayerCount; ++index) {
        const auto layer = static_cast<Layer>(index);
        // The comparison relies on the order of `Layer`: rules, spawns and commands come last and
        // are hidden.
        map.layers.push_back({.name = kLayerNames[index],
                              .tiles = tileLayer(sketch, layer),
                              .visible = layer < Layer::rules,
                              .holdsSprites = layer == Layer::creatures});
    }
    // Maps from all subfolders of the sketches land in this one folder, so two sketches must not
    // share a file name.
    writeMap(map, folder / (sketch.name + ".tmx"));
}

}  // namespace tufflo::maps
