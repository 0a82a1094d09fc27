// A landscape in five layers, and the description by which they are cut from their sheet.

#include <sstream>
#include <utility>

#include "art/cast/scenery.h"
#include "art/prototypes/earth.h"
#include "art/prototypes/prototypes.h"

namespace tufflo::art {

namespace {

using namespace palette;

// Used both for the sheet and inside the description, so the two name the same file.
constexpr std::string_view kImage = "bgset1.png";

void drawSky(const Canvas& canvas) {
    // Layers are drawn about their middle: this one is 480 high, so its top is at -240.
    canvas.flood(vertical(-240, kBlue.base, 110, kSky.lighter(0.6)));
    canvas.glow({90, -160}, 70, kCream.faded(0.7));
    canvas.fill(circle({90, -160}, 26), kGold.light);
    for (const Point cloud : {Point{-90, -150}, {40, -80}, {-50, -20}})
        scenery::drawCloud(canvas.at(cloud).scaled(2.6));
}

void drawFarHills(const Canvas& canvas) {
    const Color color = mix(kLeaf.base, kSky, 0.5);
    canvas.fill(ellipse({-100, 60}, 130, 110) + ellipse({110, 70}, 140, 100), color);
    // The right hill's crest is 20 lower than the left one's (70 - 100 = -30 against 60 - 110 =
    // -50), so what stands on it is set lower too.
    for (const double x : {-130, -92, 78, 122})
        canvas.fill(puff({x, x < 0 ? -12.0 : 6.0}, 15, 13, 7), color.darker(0.12));
}

void drawMountains(const Canvas& canvas) {
    for (const Point peak : {Point{90, -60}, {-50, -92}}) {
        // The foot lies 220 below the peak, at 160 and 128, which is past the layer's lower edge
        // at 100. The slopes therefore run out of view.
        const Shape mountain = polygon({peak, peak + Point{170, 220}, peak + Point{-170, 220}}, 18);
        canvas.fill(mountain, mix(kStone.base, kSky, 0.4));
        canvas.inside(mountain).fill(puff(peak + Point{0, 16}, 44, 34, 9), kWhite);
        const Shape lee = polygon({{}, {12, 60}, {-2, 96}, {30, 220}, {220, 220}}).moved(peak);
        // Laid over the snow as well, so the shaded side darkens both. The clip keeps it from
        // spilling past the slope.
        canvas.inside(mountain).fill(lee, kStone.shade.faded(0.25));
    }
}

void drawHill(const Canvas& canvas) {
    Points corners;
    // The shape has to list its surface from left to right and then two corners for the foot, as
    // the turf follows everything but the last two.
    for (const auto& corner : BackgroundSet::grassShape) corners.push_back({1.0 * corner.x, 1.0 * corner.y});
    // The clip must be in place before the turf is drawn, because the turf's upper half lies
    // outside the ground.
    const Canvas ground = canvas.inside(polygon(corners));
    ground.flood(kSoil.base);
    drawPebbles(ground, {-160, 14, 320, 36}, 13, 5);
    // The last two corners are its foot.
    drawTurf(ground, {corners.begin(), corners.end() - 2});
}

void drawForeground(const Canvas& canvas) {
    // The meadow starts 18 below the layer's top at -60. What stands on it reaches into that
    // strip.
    canvas.fill(box({-160, -42, 320, 102}), vertical(-42, kMeadow, 60, kLeaf.base));
    scenery::drawFence(canvas.at({-40, -18}).scaled(2), 7);
    scenery::drawBush(canvas.at({112, -4}).scaled(2.2));
    for (const Point tuft : {Point{-120, 36}, {-20, 46}, {66, 32}})
        scenery::drawTallGrass(canvas.at(tuft).scaled(1.6));
}

struct Layer {
    std::string_view name;
    Box area;
    void (*draw)(const Canvas&);
};

// Neighbouring areas are 4 apart and keep 2 from the sheet's edges: 326 + 320 + 2 gives the width
// of 648, and 434 + 120 + 2 the height of 556. A moved or resized layer must keep clear of the
// others and may need a new sheet size.
constexpr Layer kLayers[]{
    {"bgbase", {2, 2, 320, 480}, drawSky},       {"bg0", {326, 2, 320, 120}, drawForeground},
    {"bg1", {326, 126, 320, 100}, drawHill},     {"bg2", {326, 230, 320, 200}, drawMountains},
    {"bg3", {326, 434, 320, 120}, drawFarHills},
};

}  // namespace

void addBackgroundSet(Portfolio& portfolio) {
    Sheet& sheet = portfolio.sheet(std::string(kImage), 648, 556);
    std::ostringstream description;
    description << R"({"1": {"image": ")" << kImage << R"(", "sprites": {)";
    // The separator is empty for the first layer and a comma from then on, so the JSON has no
    // trailing comma.
    for (const char* separator = ""; const auto& [name, area, draw] : kLayers) {
        sheet.draw(area, draw);
        description << std::exchange(separator, ",") << "\n  \"" << name << R"(": {"x": )" << area.left
                    << R"(, "y": )" << area.top << R"(, "width": )" << area.width << R"(, "height": )"
                    << area.height << '}';
    }
    description << "\n}}}\n";
    portfolio.document(std::string(BackgroundSet::description), description.str());
}

}  // namespace tufflo::art
