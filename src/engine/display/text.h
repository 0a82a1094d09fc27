#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/node.h"

namespace tufflo {

enum class Align { left, center, right };

/// The raised look of a text: an edge all round its letters, and a shadow under that.
struct Emboss {
    Color highlight = kBlack;
    Color shadow = kBlack;
};

struct TextStyle {
    float size = 16;
    Color fill = kWhite;
    std::optional<Emboss> emboss;
    Align align = Align::left;
    float width = 0;   ///< above 0, the lines are wrapped to it and aligned in it
    float height = 0;  ///< above 0, the text starts at the top of a box this high
};

/// Lines of UTF-8 text. Changing the text makes no texture and, once it has been as long, allocates nothing.
class Text : public Box {
public:
    Text(Stage& stage, std::string_view text, const TextStyle& style);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setNumber(long long number);

    const TextStyle& style() const { return style_; }
    void setFill(Color fill) { style_.fill = fill; }

    Vec2 size() const override;
    /// The room that the lines themselves take, whatever the size of their box.
    Vec2 extent() const { return extent_; }
    /// Scales the text down, if need be, until its lines are no wider than this.
    void shrinkToFit(float width);

protected:
    void paint(Painter& painter, const Placement& placement) const override;

private:
    struct Letter {
        char32_t character;
        Vec2 pen;  ///< on the baseline; x from the point on which its line is aligned
    };

    void layOut();
    std::string_view takeLine(std::string_view& rest) const;
    float advance(char32_t character) const;
    float edge() const;
    void paintLetters(Painter& painter, const Placement& placement, float edge) const;

    std::string text_;
    TextStyle style_;
    std::vector<Letter> letters_;
    Vec2 extent_;
};

}  // namespace tufflo
