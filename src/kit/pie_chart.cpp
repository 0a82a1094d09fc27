/*
 * Draws a pie chart as polygons that share the centre as a corner, and hides what lies outside a
 * circle with a mask. The constructor lays down the base, the slices and the cover in that order,
 * then hands a circle to applyMaskFromPolygon. That function paints the shape white on black,
 * saves the painting as a file and puts it on the target as a mask. A later update swaps one slice
 * only and leaves the mask as it is.
 */
#include "kit/pie_chart.h"

#include <filesystem>

#include "kit/kit.h"

namespace tufflo {
namespace {

constexpr float kTop = -90;
constexpr float kDegreesPerPercent = 3.6f;
// Caps the sweep at 99.9 * 3.6 = 359.64 degrees.
constexpr float kAlmostWhole = 99.9f;  // a whole turn would close the outline on itself
constexpr float kReachOfRadius = 0.8f;
constexpr float kUpdatedReach = kReachOfRadius * 50;

/// The angles of a slice's outer corners: few, since the mask makes the rim round.
std::vector<float> cornerAngles(float start, float sweep) {
    const auto halfway = [](float from, float to) { return (from + to) / 2; };
    const float end = start + sweep;
    if (sweep <= 180) return {start, halfway(start, end), end};

    // A wide slice needs more corners, so that no edge cuts across the centre. From -90 with a
    // sweep of 270 the angles are -90, -45, 22.5, 56.25, 118.125 and 180.
    const float first = halfway(start, end - 180);
    const float second = halfway(first, end - 90);
    const float third = halfway(second, end - 90);
    return {start, first, second, third, halfway(third, end), end};
}

float sweepOf(float percentage) {
    return std::min(percentage, kAlmostWhole) * kDegreesPerPercent;
}

}  // namespace

PieChart::PieChart(Stage& stage, Kit& kit, const PieChartOptions& options) : Group(stage) {
    if (options.base) insert(*options.base);

    float start = kTop;
    for (const PieValue& value : options.values) {
        // An empty slice is skipped, so pieSlice is the first one that is drawn.
        if (value.percentage <= 0) continue;
        Polygon& slice = addSlice(start, value, kReachOfRadius * options.radius);
        if (!pieSlice) pieSlice = slice;
        start += sweepOf(value.percentage);
    }

    if (options.cover) {
        insert(*options.cover);
        pieCover = *options.cover;
    }
    applyMaskFromPolygon(kit, *this, add<Circle>(options.radius));
}

void PieChart::updatePieChartSlice(float percentage, Color color) {
    if (pieSlice) pieSlice->remove();
    if (percentage > 0) pieSlice = addSlice(kTop, {percentage, color}, kUpdatedReach);
    // The new slice was added last and would otherwise lie over the cover.
    if (pieCover) pieCover->toFront();
}

Polygon& PieChart::addSlice(float start, PieValue value, float reach) {
    std::vector<Vec2> points{Vec2{}};
    for (const float angle : cornerAngles(start, sweepOf(value.percentage))) {
        points.push_back(Vec2::towards(angle) * reach);
    }
    return add<Polygon>(std::move(points), value.color);
}

void applyMaskFromPolygon(Kit& kit, Node& target, Polygon& shape, std::string_view fileName) {
    Stage& stage = kit.engine.stage;
    auto& stencil = stage.root().addAt<Group>(kit.screen.centre());
    stencil.add<Rectangle>(Vec2{kit.screen.DCW, kit.screen.DCH}, kBlack);
    stencil.insert(shape);
    // Moves the shape's origin to the centre of the black rectangle.
    shape.position = {};
    shape.fill = kWhite;

    // The temporary folder stands in for a documents folder that is full or read-only.
    const Device& device = kit.engine.device;
    // The first folder that takes the file ends the loop. When both fail, the target stays
    // unmasked.
    for (const std::filesystem::path& folder : {device.documentsFolder, device.temporaryFolder}) {
        const std::string path = folder / fileName;
        if (stage.save(stencil, path)) {
            stage.applyMask(target, path, 1 / stage.pixelScale());
            break;
        }
        kit.engine.console.print("cannot write {}", path);
    }
    stencil.remove();
}

}  // namespace tufflo
