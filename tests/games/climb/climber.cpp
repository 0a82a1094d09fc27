/*
 * Drives the game as a player would: it finds buttons, tiles and readouts among the visible nodes
 * and answers with touches. Methods that change the scene wait for the new one before they return,
 * so calls can follow one another. climb() and tapWrongLane() both rest on nextTile(), which works
 * out the climber's place from the screen.
 */
#include "games/climb/climber.h"

#include <algorithm>

#include "frames/climb.h"
#include "frames/theme.h"
#include "games/climb/play/readout.h"
#include "games/climb/play/trail.h"

namespace tufflo::test {

using climb::ClimbTile;
using climb::kTileSize;
using climb::TileKind;

Climber::Climber(const ClimberOptions& options)
    : Driver({.APP_MODE = "ZScl", .APP_PLUS = options.paid ? 1 : 0},
             {.seed = options.seed, .screenShape = {options.shape.width, options.shape.height}}) {}

void Climber::choose(const climb::Mode& mode) {
    // Boards count from 1, the buttons from 0.
    tapButton(ClimbFrame::modeButtons[mode.board - 1]);
    awaitScene(kit().settings.scngp);
}

void Climber::start(const climb::Mode& mode) {
    choose(mode);
    tapButton(ThemeButton::play);
}

void Climber::returnToMenu() {
    // The offer to rate the game takes the place of the Menu button; the next intro has another.
    if (!shows(ThemeButton::back)) {
        tapButton(ThemeButton::retry);
        awaitScene(kit().settings.scngp);
    }
    tapButton(ThemeButton::back);
    awaitScene(kit().settings.scnmnu);
}

ClimbTile& Climber::nextTile() {
    // y grows downwards, so the smallest y among the trail's pictures is the climber's. DB stands
    // in when none is visible.
    float climberY = screen().DB;
    for (const Image* image : visible<Image>()) {
        if (dynamic_cast<climb::Trail*>(image->parent())) climberY = std::min(climberY, image->toScreen().y);
    }

    ClimbTile* next = nullptr;
    for (ClimbTile* tile : visible<ClimbTile>()) {
        const float y = tile->toScreen().y;
        // The half tile leaves out the row the climber is on. Of the black tiles above it, the
        // lowest is the next one.
        if (tile->kind() != TileKind::black || y > climberY - kTileSize / 2) continue;
        if (!next || y > next->toScreen().y) next = tile;
    }
    if (!next) throw Fault("there is no tile to tap in sight");
    return *next;
}

void Climber::climb(int tiles, int framesPerTap) {
    for (int tapped = 0; tapped < tiles; ++tapped) {
        // Looked up anew for each tap, since the last tap moved the climber and the steps scroll
        // the wall. With framesPerTap at 0, all taps fall between two frames.
        touchAt(nextTile().toScreen().x);
        step(framesPerTap);
    }
}

void Climber::tapWrongLane() {
    const float x = nextTile().toScreen().x;
    // Goes one lane towards the middle, so the touch stays on the wall even from an outer lane.
    touchAt(x < screen().DCX ? x + kTileSize : x - kTileSize);
}

void Climber::touchAt(float x) {
    press({x, screen().DCY});
    lift({x, screen().DCY});
}

std::string Climber::clock() {
    // The clock must be the first child of the first visible readout; at() and the cast to a
    // reference throw if it is not.
    return dynamic_cast<Text&>(*visible<climb::Readout>().at(0)->children().front()).text();
}

int Climber::tilesInSight(TileKind kind) {
    return static_cast<int>(std::ranges::count(visible<ClimbTile>(), kind, &ClimbTile::kind));
}

}  // namespace tufflo::test
