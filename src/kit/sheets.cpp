/*
 * Builds the file name of a sheet from a stem, a suffix and ".png", and asks the PictureLibrary
 * for the frame in it. The stems come from the settings of the running game, and ofFamily swaps
 * three of them for those of another game. Copies share the library, which must outlive them.
 */
#include "kit/sheets.h"

#include <fmt/core.h>

#include "engine/render/picture_library.h"
#include "state/settings.h"

namespace tufflo {

Sheets::Sheets(PictureLibrary& pictures, const Settings& settings)
    : pictures_(pictures),
      common_(settings.pthic + settings.cmmsh),
      theme_(settings.pthit + settings.thmsh),
      interface_(settings.pthim + settings.shui),
      gameplay_(settings.pthim + settings.shgp),
      world_(settings.pthim + settings.shwd) {}

Sheets Sheets::ofFamily(std::string_view code) const {
    // "ZScl" gives "_imgZScl/ZScl", to which the kind of sheet is added: "_imgZScl/ZSclshUI".
    const std::string start = fmt::format("_img{0}/{0}", code);
    Sheets other = *this;
    other.interface_ = start + "shUI";
    other.gameplay_ = start + "shGP";
    other.world_ = start + "shWD";
    return other;
}

const std::string& Sheets::stem(SheetPlace place) const {
    switch (place) {
        case SheetPlace::common: return common_;
        case SheetPlace::theme: return theme_;
        case SheetPlace::interface: return interface_;
        case SheetPlace::gameplay: return gameplay_;
        case SheetPlace::world: break;
    }
    // The world's stem is returned here, after the switch, so that every path returns a value.
    return world_;
}

std::string Sheets::fileName(const SheetName& sheet) const {
    return fmt::format("{}{}.png", stem(sheet.place), sheet.suffix);
}

void Sheets::preload(const SheetName& sheet) const {
    pictures_.load(fileName(sheet));
}

const Region& Sheets::cut(const SheetFrame& frame) const {
    return pictures_.load(fileName(frame.sheet)).frame({frame.width, frame.height}, frame.number);
}

std::vector<Region> Sheets::cut(const FrameRun& run) const {
    std::vector<Region> regions;
    regions.reserve(run.count);
    // A run is indexed from 0, and each region is copied into the result, unlike the single cut,
    // which answers with a reference.
    for (int index = 0; index < run.count; ++index) regions.push_back(cut(run[index]));
    return regions;
}

std::vector<Region> Sheets::cut(std::span<const SheetFrame> frames) const {
    std::vector<Region> regions;
    regions.reserve(frames.size());
    for (const SheetFrame& frame : frames) regions.push_back(cut(frame));
    return regions;
}

}  // namespace tufflo
