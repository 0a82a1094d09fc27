/*
 * Draws every button of a theme from one table. A row gives the frame, the purpose that selects
 * the colours, and a glyph, a label or both; the height of the frame decides how much ornament
 * fits. Each button is built up from rim, cap, legend and greenery, and the theme supplies the
 * timber, the grain and the sprig.
 */
#include "art/common/glyphs.h"
#include "art/common/themes/theme.h"
#include "frames/theme.h"

namespace tufflo::art {

namespace {

using Glyph = void (*)(const Canvas&);

struct Button {
    SheetFrame frame;
    Purpose purpose;
    // May be null only if there is a label, since a button without a label calls its glyph
    // unchecked.
    Glyph glyph = nullptr;
    std::string_view label;
    bool round = false;
};

using enum Purpose;
using Frame = ThemeButton;

// Rows for round buttons name their fields in order to skip the label.
constexpr Button kButtons[]{
    {Frame::credits, social, glyph::information},
    {Frame::next, go, glyph::skip},
    {Frame::help, extra, glyph::question},
    {Frame::settings, usual, glyph::gear},
    {Frame::music, social, glyph::notes},
    {Frame::effects, social, glyph::loudspeaker},
    {Frame::rate, praise, glyph::goldStar},
    {Frame::debugResult, extra, glyph::flag},
    {Frame::moreGames, extra, glyph::gamepad},
    {Frame::buy, go, glyph::cart},

    {Frame::back, usual, glyph::longArrowLeft},
    {Frame::retry, go, glyph::again, "Retry"},
    {Frame::randomWide, extra, glyph::die, "Mix"},
    {Frame::rateWide, praise, glyph::goldStar, "Rate"},
    {Frame::onlineBoard, social, glyph::globe, "World"},
    {Frame::share, social, glyph::network, "Share"},
    {Frame::support, social, nullptr, "Support"},
    {Frame::suggestions, go, nullptr, "Suggestions"},

    {.frame = Frame::resume, .purpose = go, .glyph = glyph::play, .round = true},
    {.frame = Frame::restart, .purpose = usual, .glyph = glyph::again, .round = true},
    {.frame = Frame::menu, .purpose = social, .glyph = glyph::home, .round = true},
    {Frame::sms, go, glyph::speechBubble},
    {Frame::mail, usual, glyph::envelope},
    {Frame::facebook, extra, glyph::friends},
    {Frame::twitter, social, glyph::megaphone},
    {Frame::weibo, stop, glyph::globe},

    {Frame::play, go, glyph::play},
    {Frame::random, extra, glyph::die},
    {Frame::leaderboard, social, glyph::trophy},

    {Frame::pause, usual, glyph::pause},
    {.frame = Frame::close, .purpose = stop, .glyph = glyph::cross, .round = true},
    {Frame::left, usual, glyph::arrowLeft},
    {Frame::right, usual, glyph::arrowRight},
    {Frame::down, usual, glyph::arrowDown},
    {Frame::up, usual, glyph::arrowUp},
};

/// Smaller buttons have no room for a rim; larger ones have room for greenery.
constexpr int kRimmedFromHeight = 48;
// A button 40 high gets neither, one of 60 a rim, and one of 96 both, along with a wider margin
// that leaves the sprig some room.
constexpr int kPlantedFromHeight = 96;

/// The coloured, glossy part.
void drawCap(const Canvas& canvas, const Box& area, double radius, const Tones& tones, double outline) {
    const Shape cap = box(area, radius);
    // The dark shape stays visible as a lip along the bottom, because the lighter face is moved up
    // by 13% of the height: 6.5 units on a cap of 50.
    canvas.flat(cap, tones.shade, outline);
    const Canvas face = canvas.inside(cap);
    face.fill(cap.moved({0, -area.height * 0.13}), tones.base);
    const double margin = area.height * 0.06;
    // The gloss is clipped to the upper 42% and fades towards its lower edge.
    face.inside(box({area.left, area.top, area.width, area.height * 0.42}))
        .fill(box(area.inset(margin), radius - margin),
              vertical(area.top, tones.light.lighter(), area.top + area.height * 0.42,
                       tones.light.faded(0.35)));
}

void drawRim(const Canvas& canvas, const Box& area, double radius, const Theme& theme) {
    const Shape rim = box(area, radius);
    canvas.paint(rim, theme.timber, {.shade = area.height * 0.05});
    // The grain runs over the whole area; the cap, drawn later, leaves only the rim of it to be
    // seen.
    theme.drawGrain(canvas.inside(rim), area);
}

void drawLegend(const Canvas& canvas, const Box& cap, const Button& button) {
    // A little above the middle, to make up for the lip at the bottom.
    const Point middle = cap.at(0.5, 0.46);
    // Glyphs have their natural size on a cap 31 high, and twice that on one of 62.
    if (button.label.empty()) return button.glyph(canvas.at(middle).scaled(cap.height / 31));
    if (!button.glyph) return write(canvas, button.label, middle, {.size = 13.5, .maxWidth = cap.width - 8});

    constexpr double kGlyphRoom = 23;
    const Lettering style{.size = cap.width > 100 ? 22.0 : 19.0, .maxWidth = cap.width - kGlyphRoom - 5};
    // The width is measured in the style used for writing, so the limit on it counts as well. For
    // a text 50 wide the glyph is centred 27.5 to the left, and the text 10.5 to the right, of the
    // middle.
    const double width = textShape(button.label, style).bounds().width;
    button.glyph(canvas.at(middle - Point{width / 2 + 2.5, 0}).scaled(0.82));
    write(canvas, button.label, middle + Point{kGlyphRoom / 2 - 1, -0.5}, style);
}

void drawButton(const Canvas& canvas, const Button& button, const Theme& theme) {
    const int height = button.frame.height;
    const Box body = canvas.frame().inset(height >= kPlantedFromHeight ? 6 : 2.6);
    const double radius = body.height * (button.round ? 0.5 : 0.3);
    // For a body 54.8 high the rim is 1.6 + 3.3 = 4.9. Without a rim it is 0, and the cap fills
    // the body.
    const double rim = height >= kRimmedFromHeight ? 1.6 + body.height * 0.06 : 0;
    Box cap = body.inset(rim);
    // Shortening the cap from below makes the rim slightly thicker at the bottom.
    cap.height -= rim * 0.2;

    if (rim > 0) drawRim(canvas, body, radius, theme);
    drawCap(canvas, cap, radius - rim, theme.tonesFor(button.purpose), rim > 0 ? 1.1 : kOutline);
    drawLegend(canvas, cap, button);
    if (height >= kPlantedFromHeight) theme.drawSprig(canvas.at(body.at(0, 1) + Point{15, -3}));
}

}  // namespace

void addButtons(Portfolio& portfolio, const Theme& theme) {
    Sheet& sheet = portfolio.sheet(theme.file(ThemeButton::sheet));
    for (const Button& button : kButtons) {
        // The drawing holds its own copies of button and theme, so it does not depend on the
        // caller's references.
        sheet.draw(button.frame,
                   [button, theme](const Canvas& canvas) { drawButton(canvas, button, theme); });
    }
}

}  // namespace tufflo::art
