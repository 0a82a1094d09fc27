/*
 * Registers each item twice, once as worn and once as a centred icon, and stacks chosen items into
 * a whole flyer. An item is a bare function that draws about the origin and carries no size, so
 * its extent is found by rendering it and scanning the pixels. The icon's drawing then takes its
 * zoom and its shift from that extent.
 */
#include "art/flap/flyer/wardrobe.h"

#include <span>

#include "art/flap/sheets.h"

namespace tufflo::art::flap {

namespace {

constexpr double kIconSize = 41;  ///< Whatever its frame: all carousels have windows of one height.
constexpr double kLargestZoom = 1.9;

/// The area that the item covers, about the flyer's centre.
Box measure(Item item, int side) {
    Sheet proof(side, side);
    proof.draw(Box{0, 0, 1.0 * side, 1.0 * side}, item);
    const Bitmap bitmap = proof.render(1);

    int left = side, top = side, right = 0, bottom = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (bitmap.pixels[y * side + x] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    // right and bottom are one past the last covered pixel, and taking off half the side puts 0 at
    // the centre: with a side of 60, pixels 20 to 39 give a left of -10 and a width of 20.
    return {left - side / 2.0, top - side / 2.0, 1.0 * (right - left), 1.0 * (bottom - top)};
}

Drawing iconOf(Item item, int side) {
    const Box area = measure(item, side);
    // An item 30 across is enlarged by 41 / 30, about 1.37. Below about 21.6 across the cap of 1.9
    // takes over, and the icon stays smaller than 41.
    const double zoom = std::min(kLargestZoom, kIconSize / std::max(area.width, area.height));
    return [=](const Canvas& canvas) {
        canvas.bordered(1.3, palette::kCream, [&] { item(canvas.scaled(zoom).at(-area.centre())); });
    };
}

void addSlot(Portfolio& portfolio, const FlapSlotFrames& frames, std::span<const Item> items) {
    for (int index = 0; const Item item : items) {
        addPicture(portfolio, frames.worn[index], item);
        addPicture(portfolio, frames.icons[index], iconOf(item, frames.icons.first.width));
        ++index;
    }
}

}  // namespace

void drawFlyer(const Canvas& canvas, const Outfit& outfit) {
    for (const Item item : {outfit.pack, outfit.tail, outfit.body, outfit.hat, outfit.wing, outfit.arm}) {
        if (item) item(canvas);
    }
}

void addWardrobe(Portfolio& portfolio) {
    addSlot(portfolio, FlapPart::headwear, kHeadwear);
    addSlot(portfolio, FlapPart::arms, kArms);
    addSlot(portfolio, FlapPart::bodies, kBodies);
    addSlot(portfolio, FlapPart::tails, kTails);
    addSlot(portfolio, FlapPart::wings, kWings);
}

}  // namespace tufflo::art::flap
