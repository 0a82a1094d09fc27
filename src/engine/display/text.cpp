/*
 * Breaks a string into lines when it is made or changed and keeps a pen place for each character,
 * so that painting replays those places without measuring again. The places are relative to the
 * point on which a line is aligned, and painting adds that point of the box. All measures are
 * shares of the font size.
 */
#include "engine/display/text.h"

#include <charconv>
#include <span>

#include "engine/core/utf8.h"
#include "engine/display/stage.h"
#include "engine/render/painter.h"
#include "engine/render/typeface.h"

namespace tufflo {
namespace {

// As shares of the font size.
constexpr float kLineHeight = 1.15f;
constexpr float kBaseline = 0.91f;  // puts the middle of a capital on the middle of its line
constexpr float kEdge = 0.075f;
constexpr float kShadowDrop = 0.05f;

/// The point of a line that stays put: 0 its start, 1 its end.
float alignedShare(Align align) {
    // Counts on the order of the enumerators: left, center and right are 0, 1 and 2, which gives
    // 0, 0.5 and 1.
    return static_cast<float>(align) / 2;
}

}  // namespace

Text::Text(Stage& stage, std::string_view text, const TextStyle& style)
    : Box(stage), text_(text), style_(style) {
    layOut();
}

void Text::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Text::setNumber(long long number) {
    char digits[24];
    // The lowest long long takes 20 characters, so the conversion cannot run out of room.
    setText({digits, std::to_chars(digits, std::end(digits), number).ptr});
}

Vec2 Text::size() const {
    return {style_.width > 0 ? style_.width : extent_.x, style_.height > 0 ? style_.height : extent_.y};
}

void Text::shrinkToFit(float width) {
    // Works from the unscaled extent, so a repeated call does not shrink twice: 200 in a width of
    // 150 gives 0.75 both times.
    setScale(extent_.x > width ? width / extent_.x : 1);
}

void Text::layOut() {
    letters_.clear();
    extent_ = {};
    std::string_view rest = text_;
    // Runs at least once, so an empty text is still one line high.
    do {
        const std::size_t first = letters_.size();
        Vec2 pen{0, extent_.y + kBaseline * style_.size};
        for (std::string_view line = takeLine(rest); !line.empty();) {
            const char32_t character = takeCharacter(line);
            letters_.push_back({character, pen});
            pen.x += advance(character);
        }
        for (Letter& letter : std::span(letters_).subspan(first)) {
            letter.pen.x -= pen.x * alignedShare(style_.align);
        }
        extent_ = {std::max(extent_.x, pen.x), extent_.y + kLineHeight * style_.size};
    } while (!rest.empty());
}

// A line ends at a line break, else at the last blank that fits, else inside a word too long for the box.
std::string_view Text::takeLine(std::string_view& rest) const {
    const auto cut = [&](std::size_t length, std::size_t dropped) {
        const std::string_view line = rest.substr(0, length);
        rest.remove_prefix(length + dropped);
        return line;
    };

    float width = 0;
    std::size_t lastBlank = 0;
    for (std::string_view ahead = rest; !ahead.empty();) {
        const std::size_t length = rest.size() - ahead.size();
        const char32_t character = takeCharacter(ahead);
        if (character == '\n') return cut(length, 1);
        if (character == ' ') lastBlank = length;
        width += advance(character);
        // The first character is taken even when it is too wide, or the loop in layOut would not
        // end.
        if (style_.width > 0 && width > style_.width && length > 0) {
            // With equal advances and room for four, "ab cd" overflows at the d: the line becomes
            // "ab", the blank is dropped and "cd" remains.
            return lastBlank > 0 ? cut(lastBlank, 1) : cut(length, 0);
        }
    }
    return cut(rest.size(), 0);
}

float Text::advance(char32_t character) const {
    return stage().typeface().advance(character) * style_.size;
}

float Text::edge() const {
    return kEdge * style_.size;
}

void Text::paint(Painter& painter, const Placement& placement) const {
    const Rect box = bounds();
    const Placement lines = placement.moved({mix(box.left, box.right, alignedShare(style_.align)), box.top});
    if (style_.emboss) {
        // Painted from the bottom up: shadow, highlight, then the plain letters, which leave the
        // wider edge showing round them.
        paintLetters(painter, lines.moved({0, kShadowDrop * style_.size}).tinted(style_.emboss->shadow),
                     edge());
        paintLetters(painter, lines.tinted(style_.emboss->highlight), edge());
    }
    paintLetters(painter, lines.tinted(style_.fill), 0);
}

void Text::paintLetters(Painter& painter, const Placement& placement, float edge) const {
    for (const Letter& letter : letters_) {
        const Typeface::Glyph& glyph = stage().typeface().glyph(letter.character, style_.size, edge);
        painter.draw(glyph.region, placement.moved(letter.pen + glyph.offset));
    }
}

}  // namespace tufflo
