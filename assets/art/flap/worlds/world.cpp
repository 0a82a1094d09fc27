/*
 * Turns the description of a world into pictures: the separate sheets for its sky, pipe, ground
 * and strips, and a framed view for the shop. Worlds are drawn in screen coordinates, so the code
 * here mostly clips a canvas and shifts it until the wanted part of the screen falls into the
 * frame. addWorlds goes through the worlds and drawView puts the layers together again.
 */
#include "art/flap/worlds/world.h"

#include "art/flap/interface/bamboo.h"
#include "art/flap/sheets.h"
#include "art/flap/worlds/landscape.h"

namespace tufflo::art::flap {

namespace {

constexpr Point kSkyCentre{160, 210};
constexpr double kGroundCentreY = 480;

/// A picture's edge is left clear where the next on the sheet is clear, so that smoothing draws no line
/// there.
constexpr double kGutter = 1;

void addStrip(Portfolio& portfolio, const Strip& strip, bool restsOnGround) {
    addPicture(portfolio, strip.frame, [=](const Canvas& canvas) {
        Box kept = canvas.frame();
        if (!restsOnGround) kept.height -= kGutter;
        if (strip.hangs) kept = kept.inset(0, kGutter);
        // The clip is set in the frame's coordinates, before the shift that brings centreY to the
        // origin.
        strip.draw(canvas.inside(box(kept)).at({-kStripWidth / 2, -strip.centreY}));
    });
}

void addSheets(Portfolio& portfolio, const World& world) {
    addPicture(portfolio, world.frames.sky(), [sky = world.sky](const Canvas& canvas) {
        sky(canvas.inside(box(canvas.frame().inset(kGutter, 0))).at(-kSkyCentre));
    });
    addPicture(portfolio, world.frames.pipe(), [pipe = world.pipe](const Canvas& canvas) {
        pipe(canvas.at({0, canvas.frame().top}));
    });
    // The ground is handled as one more strip. It is a temporary, which is fine because addStrip's
    // lambda holds a copy.
    addStrip(portfolio, {world.frames.ground(), kGroundCentreY, world.ground}, true);
    for (const Strip& strip : world.strips)
        addStrip(portfolio, strip, strip.frame == world.frames.lowStrip(6));
}

void drawShopPicture(const Canvas& canvas, const World& world) {
    const Box window = canvas.frame().inset(8);
    drawView(canvas, world, window);
    drawBambooFrame(canvas, window, 7);
    const Lettering style{.size = 19};
    const double width = textShape(world.name, style).bounds().width;
    // Half the width is added so that the name starts 12 from the window's edge however long it
    // is.
    write(canvas, world.name, window.at(0, 0) + Point{12 + width / 2, 17}, style);
}

}  // namespace

void drawView(const Canvas& canvas, const World& world, const Box& window) {
    constexpr double kViewWidth = 440;
    constexpr double kGroundShown = 34;
    const double zoom = window.width / kViewWidth;
    const double bottom = world.surface + kGroundShown;
    // The view is anchored at the ground and the window's height decides how much sky is seen. A
    // surface of 416 in a window of 440 by 220 gives a zoom of 1, a bottom of 450 and a top of
    // 230. The gate is then centred on 308, with mouths at 270 and 346.
    const double top = bottom - window.height / zoom;
    const Canvas land = canvas.inside(box(window)).at(window.at(0, 0)).scaled(zoom).at({0, -top});

    world.sky(land.at({kViewWidth / 2 - kSkyCentre.x, 0}));
    for (const Strip& strip : world.strips) strip.draw(strip.hangs ? land.at({0, top}) : land);
    const Canvas gate = land.at({360, top + 78});
    world.pipe(gate.at({0, 38}));
    world.pipe(gate.at({0, -38}).scaled(1, -1));
    world.ground(land);
}

void addWorlds(Portfolio& portfolio) {
    // The order must follow worldPictures, which is indexed by position.
    const std::array<World, FlapWorld::all.size()> worlds{jungle(), beach(),  cave(), snow(),
                                                          city(),   desert(), sea(),  space()};
    for (int index = 0; const World& world : worlds) {
        addSheets(portfolio, world);
        addPicture(portfolio, FlapInterface::worldPictures[index++],
                   [world](const Canvas& canvas) { drawShopPicture(canvas, world); });
    }
}

}  // namespace tufflo::art::flap
