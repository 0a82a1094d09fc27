#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/console.h"
#include "engine/render/glyph_atlas.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's name

namespace tufflo {

/// The lettering of every text: the game's font, and a fallback for the characters it lacks. Measures are
/// the same on every screen, so a text wraps alike everywhere; the pictures are made for the screen's own
/// pixels, once for each character and size.
///
/// A character whose picture cannot be made is drawn as nothing, and made again the next time it is asked
/// for; the console hears of it once.
class Typeface {
public:
    /// Throws a Fault that names a font which is missing or damaged.
    Typeface(SDL_Renderer& renderer, const std::string& assetFolder, Console console);
    ~Typeface();

    /// How far the pen moves, as a share of the font size.
    float advance(char32_t character);

    struct Glyph {
        Region region;
        Vec2 offset;  ///< from the pen on the baseline to the region's centre
    };
    /// With `edge` above 0, the band of that width around the character instead of the character.
    const Glyph& glyph(char32_t character, float size, float edge);

    void setPixelScale(float pixelScale);
    /// Drops every picture of a character, as when the renderer lost its textures: each is made again when it
    /// is next asked for.
    void forgetGlyphs();

    /// The names of the installed fonts.
    std::vector<std::string> fontNames() const;

private:
    struct Library;
    struct CloseFont {
        void operator()(_TTF_Font* font) const;
    };
    using Font = std::unique_ptr<_TTF_Font, CloseFont>;

    static Font open(const std::string& path);
    _TTF_Font& fontFor(char32_t character, int pixelSize, int pixelEdge);
    std::optional<Glyph> render(char32_t character, int pixelSize, int pixelEdge);

    std::unique_ptr<Library> library_;
    Font gameFont_;
    Font fallbackFont_;
    Console console_;
    bool toldOfFailure_ = false;
    const Glyph nothing_{};
    float pixelScale_ = 1;
    GlyphAtlas atlas_;
    std::map<char32_t, float> advances_;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
};

}  // namespace tufflo
