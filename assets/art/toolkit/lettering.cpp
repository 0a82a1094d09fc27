/*
 * Turns text into vector shapes and draws them. The font's ASCII glyphs are loaded once, at the
 * first use, and kept as outlines one em high; measuring and placing are done in ems, and a size
 * limited by the greatest width is applied at the end. The shapes come one for each character, are
 * joined into one, and are centred on a point, over an optional ink edge.
 */
#include "art/toolkit/lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <array>
#include <stdexcept>

namespace tufflo::art {

namespace {

/// One em high, standing on y = 0.
struct Glyph {
    Shape shape;
    double advance = 0;
};

using Alphabet = std::array<Glyph, 128>;

Shape outlineOf(FT_Outline& outline) {
    using Contours = std::vector<Contour>;
    using Vector = const FT_Vector*;
    static constexpr auto point = [](Vector v) { return Point{1.0 * v->x, -1.0 * v->y}; };
    static constexpr auto last = [](void* contours) -> Contour& {
        return static_cast<Contours*>(contours)->back();
    };
    const FT_Outline_Funcs steps{
        .move_to =
            [](Vector to, void* all) {
                // An outline starts its contours with a move, so the other steps can rely on last
                // finding one. The 0 tells FreeType to go on.
                return static_cast<Contours*>(all)->push_back({{point(to)}, true}), 0;
            },
        .line_to = [](Vector to, void* all) { return last(all).lineTo(point(to)), 0; },
        .conic_to = [](Vector a, Vector to, void* all) { return last(all).curveTo(point(a), point(to)), 0; },
        .cubic_to = [](Vector a, Vector b, Vector to,
                       void* all) { return last(all).curveTo(point(a), point(b), point(to)), 0; },
    };
    Contours contours;
    FT_Outline_Decompose(&outline, &steps, &contours);
    return Shape(std::move(contours));
}

Alphabet loadAlphabet() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    // Closes the face along with the library, also when the next step throws; the alphabet holds
    // its own copies of the outlines.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, TUFFLO_GAME_FONT, 0, &face) != 0)
        throw std::runtime_error("cannot read " TUFFLO_GAME_FONT);

    Alphabet alphabet;
    const double unit = 1.0 / face->units_per_EM;
    for (std::size_t code = ' '; code < alphabet.size(); ++code) {
        if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE) != 0) continue;
        alphabet[code] = {outlineOf(face->glyph->outline).scaled(unit), face->glyph->advance.x * unit};
    }
    return alphabet;
}

const Glyph& glyphOf(char letter) {
    static const Alphabet alphabet = loadAlphabet();
    // Bytes above 127 throw here, so text must be plain ASCII.
    return alphabet.at(static_cast<unsigned char>(letter));
}

double widthInEms(std::string_view text, const Lettering& style) {
    // Starts one gap short, since n letters have n - 1 gaps: advances 0.5 and 0.6 with spacing 0.1
    // give 1.2.
    double width = -style.spacing;
    for (const char letter : text) width += glyphOf(letter).advance + style.spacing;
    return width;
}

double fittedSize(std::string_view text, const Lettering& style) {
    // The edge counts on both sides: 4 ems of text with an edge of 0.1 in a width of 84 give at
    // most 84 / 4.2 = 20.
    return std::min(style.size, style.maxWidth / (widthInEms(text, style) + 2 * style.edge));
}

/// With its holes filled in, so that no speck of the background shows through an "e".
Shape solid(const Shape& shape) {
    Shape result;
    for (const Contour& contour : shape.contours()) result += Shape({contour});
    return result;
}

}  // namespace

std::vector<Shape> letters(std::string_view text, const Lettering& style) {
    const double size = fittedSize(text, style);
    // Half a capital H lies above 0 and half below, whatever the text, so different labels share
    // one baseline.
    Point pen{-widthInEms(text, style) / 2, -glyphOf('H').shape.bounds().centre().y};
    std::vector<Shape> result;
    for (const char letter : text) {
        const Glyph& glyph = glyphOf(letter);
        const double hop = style.bounce * (result.size() % 2 == 0 ? -1 : 1);
        const Shape leaning = glyph.shape.rotated(4 * hop, glyph.shape.bounds().centre());
        result.push_back(leaning.moved(pen + Point{0, 0.025 * hop}).scaled(size));
        pen.x += glyph.advance + style.spacing;
    }
    return result;
}

Shape textShape(std::string_view text, const Lettering& style) {
    Shape whole;
    for (const Shape& letter : letters(text, style)) whole += letter;
    return whole;
}

void write(const Canvas& canvas, std::string_view text, Point centre, const Lettering& style) {
    const double size = fittedSize(text, style);
    const double edge = size * style.edge;
    const Shape shape = textShape(text, style).moved(centre);
    // The second copy, half an edge lower, makes the border heavier underneath.
    if (edge > 0) canvas.flat(solid(shape) + solid(shape).moved({0, edge / 2}), style.ink, edge, style.ink);
    canvas.paint(shape, style.tones, {.outline = 0, .shade = size * 0.055, .highlight = Highlight::none});
}

}  // namespace tufflo::art
