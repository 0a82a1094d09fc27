#pragma once

#include <array>

#include "art/toolkit/toolkit.h"
#include "frames/flap.h"

// What the flyer is put together from. It is a ball of a monkey that faces right. Every item is drawn about
// the centre of that ball and is turned about it in flight, so an item that meets the ball's rim fits at any
// angle.

namespace tufflo::art::flap {

constexpr double kBodyRadius = 14;

/// Items are small, so their outline is finer than the body's.
constexpr double kItemOutline = 1.25;
constexpr Finish kItem{.outline = kItemOutline};
constexpr Finish kShinyItem{.outline = kItemOutline, .highlight = Highlight::spot};
constexpr Finish kTrim{.outline = 0.9};

using Item = void (*)(const Canvas&);

// Each list is in the order of its carousel.
extern const std::array<Item, FlapPart::headwear.worn.count> kHeadwear;
extern const std::array<Item, FlapPart::arms.worn.count> kArms;
extern const std::array<Item, FlapPart::bodies.worn.count> kBodies;
extern const std::array<Item, FlapPart::tails.worn.count> kTails;
extern const std::array<Item, FlapPart::wings.worn.count> kWings;

/// A whole flyer for an illustration, from back to front; the default is what a new player wears.
struct Outfit {
    Item pack = nullptr;
    Item tail = kTails[0];
    Item body = kBodies[0];
    Item hat = kHeadwear[0];
    Item wing = kWings[0];
    Item arm = kArms[0];
};

void drawFlyer(const Canvas& canvas, const Outfit& outfit = {});

/// Draws every item as it is worn and as the shop shows it.
void addWardrobe(Portfolio& portfolio);

}  // namespace tufflo::art::flap
