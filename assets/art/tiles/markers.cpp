// The marker tiles. The games never draw them; they are labels for whoever opens a map in Tiled.

#include "art/tiles/tile_art.h"

namespace tufflo::art::tiles {
namespace {

TileDrawing label(const maps::TileKind& kind) {
    const Color color = kind.layer == maps::Layer::rules    ? palette::kViolet.shade
                        : kind.layer == maps::Layer::spawns ? palette::kRed.shade
                                                            : palette::kBlue.shade;
    return [=](const Canvas& canvas, Tile) {
        canvas.fill(box(Box::around({}, 38, 38), 6), color.faded(0.7));
        write(canvas, kind.property.name, {0, -8}, {.size = 10, .maxWidth = 36});
        write(canvas, kind.property.value, {0, 6}, {.size = 14, .maxWidth = 36});
    };
}

}  // namespace

TileDrawings markerDrawings() {
    TileDrawings drawings;
    for (const maps::TileKind& kind : maps::kCatalogue) {
        if (kind.layer >= maps::Layer::rules) drawings[kind.name] = label(kind);
    }
    return drawings;
}

}  // namespace tufflo::art::tiles
