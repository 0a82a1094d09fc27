/*
 * Measures characters and makes their pictures from two fonts. Advances come from one fixed size
 * and are kept for good, whatever the screen. Glyphs are rendered in screen pixels, stored in the
 * atlas and kept until the pixel scale changes or they are forgotten. Both paths set up the shared
 * font objects through `fontFor` before using them.
 */
#include "engine/render/typeface.h"

#include <SDL_ttf.h>

#include <utility>

#include "engine/core/fault.h"

namespace tufflo {
namespace {

/// Large enough that whole pixels are a fine measure.
constexpr int kMeasuringSize = 512;

}  // namespace

struct Typeface::Library {
    Library() {
        if (TTF_Init() != 0) throw Fault("Cannot start the font library: {}", TTF_GetError());
    }
    ~Library() { TTF_Quit(); }
};

void Typeface::CloseFont::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

// `library_` is declared before the fonts, so it starts before they are opened and quits after
// they are closed.
Typeface::Typeface(SDL_Renderer& renderer, const std::string& assetFolder, Console console)
    : library_(std::make_unique<Library>()),
      gameFont_(open(assetFolder + "/fonts/game.otf")),
      fallbackFont_(open(assetFolder + "/fonts/fallback.ttf")),
      console_(std::move(console)),
      atlas_(renderer) {}

Typeface::~Typeface() = default;

Typeface::Font Typeface::open(const std::string& path) {
    Font font(TTF_OpenFont(path.c_str(), kMeasuringSize));
    if (!font) throw Fault("Cannot read the font {}: {}", path, TTF_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

// Changes the size and outline of a shared font, so the result is good only until the next call.
TTF_Font& Typeface::fontFor(char32_t character, int pixelSize, int pixelEdge) {
    TTF_Font& font = TTF_GlyphIsProvided32(gameFont_.get(), character) ? *gameFont_ : *fallbackFont_;
    TTF_SetFontSize(&font, pixelSize);
    TTF_SetFontOutline(&font, pixelEdge);
    return font;
}

// An advance of 256 pixels at the measuring size of 512 is kept as 0.5.
float Typeface::advance(char32_t character) {
    auto [found, fresh] = advances_.try_emplace(character);
    if (fresh) {
        int pixels = 0;
        TTF_GlyphMetrics32(&fontFor(character, kMeasuringSize, 0), character, nullptr, nullptr, nullptr,
                           nullptr, &pixels);
        found->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return found->second;
}

// The key is in whole pixels, so sizes that round alike share a picture: at scale 2, sizes 10 and
// 10.1 both give 20. A failure is not kept, which is why the next call renders again.
const Typeface::Glyph& Typeface::glyph(char32_t character, float size, float edge) {
    const auto toPixels = [&](float units) { return std::max<int>(1, std::lround(units * pixelScale_)); };
    const int pixelSize = toPixels(size);
    const int pixelEdge = edge > 0 ? toPixels(edge) : 0;
    const std::tuple key{character, pixelSize, pixelEdge};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    if (const std::optional<Glyph> made = render(character, pixelSize, pixelEdge)) {
        return glyphs_.emplace(key, *made).first->second;
    }
    if (!std::exchange(toldOfFailure_, true)) {
        console_.print(
            "Cannot draw the character U+{:04X} at {} pixels ({}); it is tried again at each frame",
            static_cast<std::uint32_t>(character), pixelSize, SDL_GetError());
    }
    return nothing_;
}

std::optional<Typeface::Glyph> Typeface::render(char32_t character, int pixelSize, int pixelEdge) {
    TTF_Font& font = fontFor(character, pixelSize, pixelEdge);
    const SdlPointer<SDL_Surface> pixels(TTF_RenderGlyph32_Blended(&font, character, {255, 255, 255, 255}));
    if (!pixels) {
        // The font library makes no surface for a character that takes no room, such as a joiner.
        int advance = -1;
        TTF_GlyphMetrics32(&font, character, nullptr, nullptr, nullptr, nullptr, &advance);
        return advance == 0 ? std::optional<Glyph>(Glyph{}) : std::nullopt;
    }

    // The surface starts at the pen and the top of the line, unless the character reaches beyond either.
    int left = 0;
    int top = 0;
    // The outline is switched off to measure the bare character, and the edge is added by hand.
    // With a left bearing of -3 and an edge of 2, the pen lies 5 pixels into the surface.
    TTF_SetFontOutline(&font, 0);
    TTF_GlyphMetrics32(&font, character, &left, nullptr, nullptr, &top, nullptr);
    const Vec2 pen{std::max(0, -left) + pixelEdge, std::max(TTF_FontAscent(&font), top) + pixelEdge};

    const std::optional<GlyphAtlas::Entry> entry = atlas_.add(*pixels, pixelScale_);
    if (!entry) return std::nullopt;
    return Glyph{entry->region, (entry->centre - pen) / pixelScale_};
}

void Typeface::setPixelScale(float pixelScale) {
    if (std::exchange(pixelScale_, pixelScale) != pixelScale) forgetGlyphs();
}

// Glyphs hold regions of the atlas, so both are emptied together. References from `glyph` to kept
// pictures end here too.
void Typeface::forgetGlyphs() {
    glyphs_.clear();
    atlas_.clear();
}

std::vector<std::string> Typeface::fontNames() const {
    return {TTF_FontFaceFamilyName(gameFont_.get()), TTF_FontFaceFamilyName(fallbackFont_.get())};
}

}  // namespace tufflo
