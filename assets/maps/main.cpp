// Bakes every sketch into a Tiled map.

#include <cstdio>
#include <cstdlib>

#include "frames/prototypes.h"
#include "maps/promises.h"
#include "maps/side_view.h"
#include "maps/tiled_files.h"

namespace fs = std::filesystem;
using namespace tufflo::maps;

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: bake-maps ASSET_FOLDER SOURCE_FOLDER");
    const fs::path folder = fs::path(argv[1]) / TileSet::folder;
    fs::create_directories(folder);

    writeTileSet(folder);
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(argv[2]) / "sketches")) {
        // A legend shared through `use` needs another extension: read by itself as a .txt, it
        // would fail for having no size.
        if (entry.path().extension() != ".txt") continue;
        const Sketch sketch = readSketch(entry.path());
        // Comes before the write, so a sketch that breaks its promise gets no new map; the maps
        // baked earlier in the loop stay on disk.
        checkPromises(sketch);
        writeMap(sketch, folder);
    }

    const fs::path quest = fs::path(argv[1]) / tufflo::QuestTiles::map;
    fs::create_directories(quest.parent_path());
    writeMap(readSideView(fs::path(argv[2]) / "sketches/quest.side"), quest);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
