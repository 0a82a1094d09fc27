// Whatever a creature or a worn item draws stays clear of its frame's edge, at every resolution: what reaches
// the edge is cut off there, and filtering carries it into the neighbouring frame.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "art/cast/monkey.h"
#include "art/cast/rider.h"
#include "art/cast/rocket_pack.h"
#include "art/cast/sheep.h"
#include "art/cast/wolf.h"
#include "art/flap/flyer/wardrobe.h"
#include "art/toolkit/sheet.h"

namespace tufflo::art {
namespace {

/// More opaque than this, a pixel shows.
constexpr std::uint32_t kTrace = 40;

/// Where the picture meets the edge of its frame, or nothing.
std::string edgeReached(const SheetFrame& frame, const Drawing& drawing) {
    // The sheet is exactly as large as the frame and the drawing's box fills it, so the outermost
    // pixels of the bitmap are the frame's edge.
    Sheet sheet(frame.width, frame.height);
    sheet.draw(Box{0, 0, 1.0 * frame.width, 1.0 * frame.height}, drawing);
    // Each scale is rendered anew, not enlarged from the first: a faint edge may stay under the
    // trace at one resolution and pass it at another.
    for (const int scale : {1, 2, 4}) {
        const Bitmap bitmap = sheet.render(scale);
        // Rows lie one after another, so in a bitmap 10 wide the pixel at x 3, y 2 has index 23.
        // Opacity is the top byte of a pixel: 0x28FFFFFF has 40 and does not show yet, 0x29FFFFFF
        // has 41 and does.
        const auto shows = [&](int x, int y) { return bitmap.pixels[y * bitmap.width + x] >> 24 > kTrace; };
        for (int x = 0; x < bitmap.width; ++x) {
            // The first edge found ends the search, so a picture that reaches several is reported
            // with one only, at the smallest scale where it happens.
            if (shows(x, 0)) return "the top at " + std::to_string(scale) + "x";
            if (shows(x, bitmap.height - 1)) return "the bottom at " + std::to_string(scale) + "x";
        }
        for (int y = 0; y < bitmap.height; ++y) {
            if (shows(0, y)) return "the left at " + std::to_string(scale) + "x";
            if (shows(bitmap.width - 1, y)) return "the right at " + std::to_string(scale) + "x";
        }
    }
    // Callers compare with the empty text, so that a failure prints the edge and the scale by
    // itself.
    return "";
}

using Acting = std::function<void(const Canvas&, SpriteAction, int step)>;

/// The frames of every action up to `last`; those of `jump` include that of `fall`.
void expectStripClear(const ActionStrip& strip, SpriteAction last, const Acting& act) {
    // Walks the enumerators by number, from 0 up to and including `last`. This needs them to be
    // consecutive, and the strip to have a run for each of them.
    for (int action = 0; action <= static_cast<int>(last); ++action) {
        const FrameRun run = strip[SpriteAction{action}];
        for (int step = 0; step < run.count; ++step) {
            const auto drawing = [&](const Canvas& canvas) { act(canvas, SpriteAction{action}, step); };
            EXPECT_EQ(edgeReached(run[step], drawing), "")
                << "frame " << run[step].number << " of " << run[step].sheet.suffix;
        }
    }
}

TEST(FrameEdge, SheepAndWolvesKeepClearOfTheirFrames) {
    for (const SpriteView view : {SpriteView::side, SpriteView::front, SpriteView::back}) {
        // Looks are numbered from 1, so the count itself is the last valid number.
        for (int look = 1; look <= ParkSprite::kSheepLooks; ++look) {
            expectStripClear(ParkSprite::sheep(SheepLook{look}, view), SpriteAction::jump,
                             [=](const Canvas& canvas, SpriteAction action, int step) {
                                 drawSheep(canvas, SheepLook{look}, view, poseOf(action, step));
                             });
        }
        // Outside the loop over the looks, because this strip is drawn with the plain look alone;
        // the other looks of a wolf follow as enemies.
        expectStripClear(ParkSprite::wolf(view), SpriteAction::jump,
                         [=](const Canvas& canvas, SpriteAction action, int step) {
                             drawWolf(canvas, WolfLook::plain, view, poseOf(action, step));
                         });
    }
    for (int look = 1; look <= ParkSprite::kWolfLooks; ++look) {
        // Enemies are checked from the side only, and up to `hit` where the strips above stop at
        // `jump`.
        expectStripClear(ParkSprite::enemy(WolfLook{look}), SpriteAction::hit,
                         [=](const Canvas& canvas, SpriteAction action, int step) {
                             drawWolf(canvas, WolfLook{look}, SpriteView::side, poseOf(action, step));
                         });
    }
}

TEST(FrameEdge, MountsAndMonkeysKeepClearOfTheirFrames) {
    for (int number = 1; number <= ParkSprite::kRiders; ++number) {
        expectStripClear(ParkSprite::rider(number), SpriteAction::jump,
                         [=](const Canvas& canvas, SpriteAction action, int step) {
                             // The lift moves the drawing within the frame, so it belongs to what
                             // is measured: without it the check would judge a rider in another
                             // place.
                             drawRider(canvas.at({0, ParkSprite::kRiderLift}), number, action, step);
                         });
    }
    expectStripClear(ParkSprite::rocketPack, SpriteAction::jump,
                     [](const Canvas& canvas, SpriteAction action, int step) {
                         drawRocketPack(canvas.at({0, ParkSprite::kRocketLift}), action, step);
                     });
    for (int role = 1; role <= ParkSprite::kMonkeys; ++role) {
        // Work is a single run and no strip of actions, so its steps are walked here and not by
        // `expectStripClear`.
        const FrameRun work = ParkSprite::monkeyAtWork(MonkeyRole{role});
        for (int step = 0; step < work.count; ++step) {
            EXPECT_EQ(
                edgeReached(work[step],
                            [=](const Canvas& canvas) { drawMonkeyAtWork(canvas, MonkeyRole{role}, step); }),
                "")
                << "monkey " << role << " at work";
        }
    }
}

TEST(FrameEdge, WornItemsKeepClearOfTheirFrames) {
    // Frames and items are matched by index alone, so both must keep the same order, and `worn`
    // needs a frame for each item.
    const auto expectClear = [](const FlapSlotFrames& frames, std::span<const flap::Item> items) {
        for (int index = 0; index < static_cast<int>(items.size()); ++index) {
            EXPECT_EQ(edgeReached(frames.worn[index], items[index]), "")
                << "worn frame " << frames.worn[index].number << " of " << frames.worn[index].sheet.suffix;
        }
    };
    // Each slot is named with its own table of items; a slot added to the wardrobe is checked only
    // once it has a line here.
    expectClear(FlapPart::headwear, flap::kHeadwear);
    expectClear(FlapPart::arms, flap::kArms);
    expectClear(FlapPart::bodies, flap::kBodies);
    expectClear(FlapPart::tails, flap::kTails);
    expectClear(FlapPart::wings, flap::kWings);
}

}  // namespace
}  // namespace tufflo::art
