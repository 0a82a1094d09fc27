// Cuts the quest's terrain into tiles, and writes the tile set that tells the walker where their surfaces
// are.

#include <sstream>

#include "art/prototypes/prototypes.h"
#include "art/prototypes/quest_terrain.h"

namespace tufflo::art {

namespace {

constexpr int kTile = QuestTiles::size;
constexpr int kRows = 4;
/// Each tile is drawn a little larger than it is cut, so that no seam shows at any zoom.
constexpr int kGutter = 2;
constexpr int kPitch = kTile + 2 * kGutter;
constexpr int kSheetWidth = QuestPiece::tilesAcross * kPitch;
constexpr int kSheetHeight = kRows * kPitch;
constexpr int kColumnWidth = 16;
constexpr std::string_view kImage = "questTiles.png";

void drawTile(Sheet& sheet, const Terrain& terrain, int right, int down) {
    const Box cell{1.0 * (terrain.piece.column + right) * kPitch, 1.0 * (terrain.piece.row + down) * kPitch,
                   kPitch, kPitch};
    sheet.draw(cell, [=](const Canvas& canvas) {
        terrain.draw(canvas.at(Point{right + 0.5, down + 0.5} * -kTile), terrain);
    });
}

/// A slope's surface is told to the tiles above and below it too, since the walker asks only the tile that
/// his foot is about to be in.
void describeSurface(std::ostream& out, const Terrain& terrain, int right, int down) {
    const bool isLevel = terrain.heightAt(0) == terrain.heightAt(1);
    if (isLevel && down > 0) return;

    const int left = right * kTile;
    const int from = std::max(left, terrain.leftGap);
    const int to = std::min(left + kTile, terrain.piece.width * kTile - terrain.rightGap);
    out << R"( <tile id=")" << terrain.piece.tile(right, down) - 1 << "\">\n  <properties>\n"
        << R"(   <property name="surfaces" value="[[)" << (from - left) / kColumnWidth + 1 << ','
        << (to - left) / kColumnWidth << "]]\"/>\n"
        << R"(   <property name="surfaceData" value="[[)";
    for (int x = from; x <= to; x += kColumnWidth)
        out << (x > from ? "," : "") << std::lround(terrain.heightAt(x / terrain.width())) - down * kTile;
    out << "]]\"/>\n  </properties>\n </tile>\n";
}

}  // namespace

void addQuestTiles(Portfolio& portfolio) {
    const auto image = std::filesystem::path(QuestTiles::tileSet).replace_filename(kImage);
    Sheet& sheet = portfolio.sheet(image.string(), kSheetWidth, kSheetHeight);

    std::ostringstream tileSet;
    tileSet << R"(<?xml version="1.0" encoding="UTF-8"?>)" << '\n'
            << R"(<tileset version="1.8" name="quest" tilewidth=")" << kTile << R"(" tileheight=")" << kTile
            << R"(" spacing=")" << 2 * kGutter << R"(" margin=")" << kGutter << R"(" tilecount=")"
            << QuestPiece::tilesAcross * kRows << R"(" columns=")" << QuestPiece::tilesAcross << "\">\n"
            << R"( <image source=")" << kImage << R"(" width=")" << kSheetWidth << R"(" height=")"
            << kSheetHeight << "\"/>\n";
    for (const Terrain& terrain : questTerrain()) {
        for (int down = 0; down < terrain.piece.height; ++down) {
            for (int right = 0; right < terrain.piece.width; ++right) {
                drawTile(sheet, terrain, right, down);
                if (terrain.heightAt) describeSurface(tileSet, terrain, right, down);
            }
        }
    }
    tileSet << "</tileset>\n";
    portfolio.document(std::string(QuestTiles::tileSet), tileSet.str());
}

}  // namespace tufflo::art
