#include "art/common/themes/theme.h"
#include "frames/theme.h"

namespace tufflo::art {

namespace {

constexpr double kBeamThickness = 12;

/// Boarding in a frame of four beams, whose ends cross at the corners.
void drawFramedBoard(const Canvas& canvas, const Theme& theme) {
    const Box whole = canvas.frame().inset(3);
    const Box axes = whole.inset(kBeamThickness / 2 + 2);
    theme.drawBoarding(canvas, axes);
    canvas.inside(box(axes)).stroke(box(axes).moved({0, 2}), palette::kPlum.faded(0.3), kBeamThickness + 9);
    for (const double side : {0, 1}) {
        theme.drawBeam(canvas.at(axes.at(side, 0.5)).rotated(-90), whole.height, kBeamThickness);
    }
    for (const double side : {0, 1}) {
        theme.drawBeam(canvas.at(axes.at(0.5, side)), whole.width, kBeamThickness);
        theme.drawJoint(canvas.at(axes.at(0, side)));
        theme.drawJoint(canvas.at(axes.at(1, side)));
    }
}

/// The greenery keeps to the corners, clear of what is laid on a panel.
void drawPanel(const Canvas& canvas, const Theme& theme) {
    drawFramedBoard(canvas, theme);
    const Box corners = canvas.frame().inset(21, 11);
    theme.drawSprig(canvas.at(corners.at(0, 1)));
    theme.drawSprig(canvas.at(corners.at(1, 1)).mirrored());
}

/// The heading sits low, where a banner at the top of a landscape screen does not reach.
void drawSharePanel(const Canvas& canvas, const Theme& theme) {
    drawPanel(canvas, theme);
    write(canvas, "Tell a friend!", {0, -72},
          {.size = 26, .tones = palette::kGold, .maxWidth = 206, .bounce = 0.7});
}

/// It is shown a quarter as high, so it has no detail that could be squashed.
void drawBar(const Canvas& canvas, const Theme& theme, bool litFromAbove) {
    const Box face = canvas.frame().inset(0, 3);
    canvas.flood(palette::kPlum);
    canvas.fill(box(face), vertical(face.top, litFromAbove ? theme.timber.light : theme.timber.base,
                                    face.bottom(), litFromAbove ? theme.timber.base : theme.timber.shade));
}

}  // namespace

void addPanels(Portfolio& portfolio, const Theme& theme) {
    Sheet& sheet = portfolio.sheet(theme.file(ThemeFrame::sheet));
    sheet.draw(ThemeFrame::panel, [theme](const Canvas& canvas) { drawPanel(canvas, theme); });
    sheet.draw(ThemeFrame::sideMenu, [theme](const Canvas& canvas) { drawFramedBoard(canvas, theme); });
    sheet.draw(ThemeFrame::barAbove, [theme](const Canvas& canvas) { drawBar(canvas, theme, true); });
    sheet.draw(ThemeFrame::barBelow, [theme](const Canvas& canvas) { drawBar(canvas, theme, false); });
    portfolio.sheet(theme.file(ThemeFrame::shareSheet))
        .draw(ThemeFrame::sharePanel, [theme](const Canvas& canvas) { drawSharePanel(canvas, theme); });
}

}  // namespace tufflo::art
