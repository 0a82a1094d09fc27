#pragma once

#include <deque>
#include <filesystem>
#include <string>

#include "art/toolkit/sheet.h"

namespace tufflo::art {

enum class Resolutions { all, plainOnly };

/// Everything that one baker makes. Files are named from the asset folder: "_imgZG/ZGshUI_ttl.png".
class Portfolio {
public:
    explicit Portfolio(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The sheet of that file, which is made when first asked for: several subjects may draw on one.
    Sheet& sheet(const std::string& file, int side = 512) { return sheet(file, side, side); }
    Sheet& sheet(const std::string& file, int width, int height, Resolutions resolutions = Resolutions::all);
    /// A file that holds a single picture.
    void picture(const std::string& file, int width, int height, Drawing drawing,
                 Resolutions resolutions = Resolutions::all);
    /// Writes a text file that goes with the pictures.
    void document(const std::string& file, std::string_view text) const;

    /// Draws and writes every sheet plain, "@2x" and "@4x", on all cores.
    void bake() const;

private:
    struct Entry {
        std::string file;
        Resolutions resolutions;
        Sheet sheet;
    };

    std::filesystem::path prepare(const std::string& file) const;

    std::filesystem::path folder_;
    std::deque<Entry> entries_;
};

/// The whole of a baker's `main`: has `fill` fill a portfolio, and bakes it into the folder of the first
/// argument.
int runBaker(int argc, char** argv, const std::function<void(Portfolio&)>& fill);

}  // namespace tufflo::art
