#pragma once

#include <string_view>

// The vocabulary in which pictures are named. The headers beside this one give every frame of every sheet
// its name; the baker draws to those names and the games cut by them.

namespace tufflo {

/// Whose sheet it is. The running game's settings turn this into a folder and the start of a file name.
enum class SheetPlace { common, theme, interface, gameplay, world };

/// A square sheet: `{SheetPlace::theme, "_btn"}` is "_imgThemeTFL/thmshTFL_btn.png" in a sheep game.
struct SheetName {
    SheetPlace place;
    std::string_view suffix;
    int side = 512;

    constexpr bool operator==(const SheetName&) const = default;
};

/// One picture of a sheet that is cut into equal frames, which count from 1, row by row.
struct SheetFrame {
    SheetName sheet;
    int width;
    int height;
    int number;

    constexpr int left() const { return (number - 1) % (sheet.side / width) * width; }
    constexpr int top() const { return (number - 1) / (sheet.side / width) * height; }

    /// The frame `steps` further on in the same cut.
    constexpr SheetFrame operator+(int steps) const { return {sheet, width, height, number + steps}; }
    constexpr bool operator==(const SheetFrame&) const = default;
};

/// Frames that follow one another: the steps of a walk, the medals from none to crystal.
struct FrameRun {
    SheetFrame first;
    int count;

    /// Counts from 0.
    constexpr SheetFrame operator[](int index) const { return first + index; }
};

}  // namespace tufflo
