#pragma once

#include <string_view>
#include <vector>

#include "art/toolkit/canvas.h"

// Words in the games' own typeface, as shapes. The text is ASCII.

namespace tufflo::art {

struct Lettering {
    double size = 16;  ///< The em; capitals are about 0.7 of it.
    Tones tones = palette::kWool;
    double maxWidth = HUGE_VAL;  ///< A wider text, edge included, is made smaller to fit.
    double edge = 0.11;          ///< The width of the dark edge, as a share of the size.
    double spacing = 0.02;       ///< Extra room between letters, as a share of the size.
    double bounce = 0;           ///< How far the letters hop and lean: 0 is sober, 1 is a title.
    Color ink = palette::kPlum;
};

/// Each letter by itself, placed so that the origin is the middle of the line and of the height of a capital.
std::vector<Shape> letters(std::string_view text, const Lettering& style);
/// The same letters as one shape.
Shape textShape(std::string_view text, const Lettering& style);
/// Writes the text with its thick dark edge, centred on `centre`.
void write(const Canvas& canvas, std::string_view text, Point centre, const Lettering& style);

}  // namespace tufflo::art
