#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "frames/sheet_frame.h"

namespace tufflo {

class PictureLibrary;
struct Settings;

/// Turns the name of a frame into its picture. Cutting looks the sheet up by name, so what changes on every
/// frame of a game keeps its regions instead of cutting them again.
class Sheets {
public:
    /// The sheets of the running game.
    Sheets(PictureLibrary& pictures, const Settings& settings);

    /// The same common and theme sheets, with the interface, gameplay and world sheets of another family.
    Sheets ofFamily(std::string_view code) const;

    std::string fileName(const SheetName& sheet) const;
    /// Decodes a sheet now, so that its first use does not hold up a frame.
    void preload(const SheetName& sheet) const;

    const Region& cut(const SheetFrame& frame) const;
    std::vector<Region> cut(const FrameRun& run) const;
    std::vector<Region> cut(std::span<const SheetFrame> frames) const;

private:
    const std::string& stem(SheetPlace place) const;

    PictureLibrary& pictures_;
    // Each is a folder and the start of a file name.
    std::string common_, theme_, interface_, gameplay_, world_;
};

}  // namespace tufflo
