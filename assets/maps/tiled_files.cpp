#include "maps/tiled_files.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include "maps/tiling.h"

namespace tufflo::maps {
namespace {

constexpr std::array<std::string_view, kLayerCount> kLayerNames{
    "ground", "decoration", "props", "scenery", "creatures", "overhead", "rules", "spawns", "commands"};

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
        text +=
            fmt::format("{}{}{}", i % columns == 0 ? "\n" : "", tiles[i], i + 1 < tiles.size() ? "," : "\n");
    }
    return text;
}

void addLayer(pugi::xml_node map, const Sketch& sketch, Layer layer) {
    const int index = static_cast<int>(layer);
    pugi::xml_node element = addElement(map, "layer",
                                        {{"id", index + 1},
                                         {"name", kLayerNames[index]},
                                         {"width", sketch.columns},
                                         {"height", sketch.rows}});
    if (layer >= Layer::rules) element.append_attribute("visible") = 0;
    if (layer == Layer::creatures) addProperty(element, {"spriteLayer", "true"});
    addElement(element, "data", {{"encoding", "csv"}}).text() =
        commaSeparated(tileLayer(sketch, layer), sketch.columns).c_str();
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
    addElement(tileSet, "image",
               {{"source", tileSetFile("png")},
                {"width", TileSet::columns * TileSet::pitch},
                {"height", TileSet::rows * TileSet::pitch}});
    for (const TileKind& kind : kCatalogue) {
        if (kind.property.name.empty()) continue;
        for (int tile = kind.first; tile < kind.first + kind.count(); ++tile) {
            addProperty(addElement(tileSet, "tile", {{"id", tile - 1}}), kind.property);
        }
    }
    save(document, folder / tileSetFile("tsx"));
}

void writeMap(const Sketch& sketch, const std::filesystem::path& folder) {
    pugi::xml_document document;
    const pugi::xml_node map = addElement(document, "map",
                                          {{"version", "1.8"},
                                           {"orientation", "orthogonal"},
                                           {"renderorder", "right-down"},
                                           {"width", sketch.columns},
                                           {"height", sketch.rows},
                                           {"tilewidth", ParkTile::side},
                                           {"tileheight", ParkTile::side},
                                           {"nextlayerid", kLayerCount + 1}});
    for (const auto& [name, value] : sketch.properties) addProperty(map, {name, value});
    addElement(map, "tileset", {{"firstgid", 1}, {"source", tileSetFile("tsx")}});
    for (int layer = 0; layer < kLayerCount; ++layer) addLayer(map, sketch, static_cast<Layer>(layer));
    save(document, folder / (sketch.name + ".tmx"));
}

}  // namespace tufflo::maps
