#include "games/climb/backdrop.h"

#include <cmath>

#include "engine/display/image.h"
#include "frames/climb.h"

namespace tufflo::climb {
namespace {

constexpr float kViewDrop = 28;  // below the centre, to leave the top to the header strip
constexpr float kHeaderDrop = 32;
constexpr float kColumnLength = ClimbFrame::sideColumns.first.height;

}  // namespace

Backdrop::Backdrop(Stage& stage, Kit& kit, float speed) : Group(stage) {
    const ScreenMetrics& screen = kit.screen;
    const Sheets sheets = kit.sheets.ofFamily(kClimbFamily.code);
    addView(sheets);

    const FrameRun& kinds = ClimbFrame::sideColumns;
    const Region& picture = sheets.cut(kinds[kit.engine.random(kinds.count) - 1]);
    const float y = screen.DCY + kViewDrop;
    columns_ = {&addColumn(picture, {0, y}), &addColumn(picture, {screen.DCW, y + kColumnLength / 2})};
    columns_.back()->scale.x = -1;

    everyFrame([this, &settings = kit.settings, speed] {
        if (paused || settings.pausing) return;
        for (Group* column : columns_) lower(*column, speed);
    });
}

void Backdrop::addView(const Sheets& sheets) {
    const ScreenMetrics& screen = stage().screen();
    // The pictures fill a phone or a tablet as they are, and grow for a screen that is longer or wider.
    const float growth = std::max({1.0f, screen.DDW / ClimbFrame::backdrop.width,
                                   (screen.DDH - 2 * kViewDrop) / ClimbFrame::backdrop.height});
    addAt<Image>({screen.DCX, screen.DT + kHeaderDrop}, sheets.cut(ClimbFrame::headerStrip)).setScale(growth);
    addAt<Image>({screen.DCX, screen.DCY + kViewDrop}, sheets.cut(ClimbFrame::backdrop)).setScale(growth);
}

/// Copies of the picture hang one below the other, enough of them to span the screen with one to spare.
Group& Backdrop::addColumn(const Region& picture, Vec2 place) {
    Group& column = addAt<Group>(place);
    const int copies = static_cast<int>(std::ceil(stage().screen().DDH / kColumnLength)) + 1;
    for (int copy = 0; copy < copies; ++copy) {
        column.addAt<Image>({0, kColumnLength * static_cast<float>(copy)}, picture);
    }
    lower(column, 0);
    return column;
}

/// A column looks the same a whole copy higher, so its top never has to come onto the screen.
void Backdrop::lower(Group& column, float distance) const {
    column.position.y += distance;
    while (column.position.y - kColumnLength / 2 > stage().screen().DT) column.position.y -= kColumnLength;
}

}  // namespace tufflo::climb
