/*
 * Plays the flap game through its scenes and checks what is drawn. One test tours the ready, game
 * over, menu, board and shop screens in several shapes and editions and looks for buttons that
 * overlap or leave the screen. The other two unlock the items first, then fly through eight worlds
 * and in twelve random outfits, checking colours at the corners and the pictures shown.
 */
#include <set>

#include "games/flap/flap_driver.h"
#include "games/flap/rules/wardrobe.h"
#include "games/flap/shop/carousel.h"
#include "kit/sheet_button.h"

namespace tufflo::test {
namespace {

/// Every button lies on the screen and clear of the others; their pictures have a margin of a few units.
void expectTidy(FlapDriver& game, const std::string& name) {
    SCOPED_TRACE(name);
    game.screenshot(name);
    std::vector<Rect> taken;
    for (const SheetButton* button : game.visible<SheetButton>()) {
        // Shrinking by 2 units on each side takes off the pictures' margins, so buttons whose
        // margins merely touch still count as apart.
        const Rect place = button->screenBounds().grown(-2);
        EXPECT_EQ(place.intersected(game.screen().visible()), place);
        for (const Rect& other : taken)
            EXPECT_FALSE(place.overlaps(other)) << place.left << ", " << place.top;
        taken.push_back(place);
    }
}

void tourScreens(FlapDriver& game, const std::string& prefix) {
    game.startFlight();
    game.screenshot(prefix + "ready");
    game.flyTo(2);
    game.crash();
    expectTidy(game, prefix + "over");
    game.gotoScene(game.settings().scnmnu);
    expectTidy(game, prefix + "menu");
    game.gotoScene(game.settings().scnldb);
    expectTidy(game, prefix + "board");

    game.gotoScene(game.settings().scnshp);
    for (const flap::Carousel* carousel : game.visible<flap::Carousel>())
        game.turnWheel(carousel->position, 3);
    game.tapButton(ThemeButton::right);
    game.runFor(400ms);
    expectTidy(game, prefix + "shop");
}

TEST(Screens, FitEveryShapeInBothEditions) {
    for (const Vec2 shape : {Vec2{320, 480}, {320, 568}, {360, 480}}) {
        for (const BuildSwitches& edition : {kFreeFlap, kPlusFlap}) {
            FlapDriver game(edition, {.screenShape = shape});
            tourScreens(game,
                        fmt::format("flap-{}x{}-{}-", shape.x, shape.y, edition.isPaid() ? "plus" : "free"));
        }
    }
}

void ownEverything(Status& status) {
    for (auto& items : status.cur_cprtset) {
        for (PartRecord& item : items) item.unlock = true;
    }
}

TEST(Screens, EveryWorldCoversTheScreenAsItScrolls) {
    FlapDriver game(kPlusFlap);
    // This colour marks each spot that no picture covers, so a corner that still has it shows a
    // gap in the world.
    game.stage().background = {1, 0, 1};
    ownEverything(game.status());
    for (int world = 1; world <= 8; ++world) {
        // The random draw has to come first, since it also picks a world and would replace the one
        // that equip sets.
        flap::randomSetting(game.settings(), game.status(), game.engine().random, game.engine().console);
        flap::equip(game.settings(), game.status(), kWorldSlot, world);
        game.startFlight();
        game.flyTo(2);
        game.screenshot(fmt::format("flap-world-{}", world));
        const Rect inside = game.screen().visible().grown(-1);
        for (const Vec2 corner : {inside.topLeft(), inside.bottomRight(), Vec2{inside.left, inside.bottom}}) {
            EXPECT_NE(game.colorAt(corner), game.stage().background) << "world " << world;
        }
    }
}

TEST(Screens, ADozenRandomOutfitsAreWornWhole) {
    FlapDriver game(kPlusFlap);
    ownEverything(game.status());
    std::set<Outfit> outfits;
    // Every draw is seeded afresh, with 7919 for the first and 95028 for the twelfth, so the
    // outfits are the same on every run.
    for (int draw = 1; draw <= 12; ++draw) {
        // A flight leaves chance where it found it.
        game.engine().random = Random(static_cast<std::uint64_t>(draw) * 7919);
        flap::randomSetting(game.settings(), game.status(), game.engine().random, game.engine().console);
        const Outfit outfit = game.status().cur_chrset;
        outfits.insert(outfit);
        game.startFlight();
        for (int frame = 0; frame < 12; ++frame) frame % 6 == 0 ? game.flap() : game.step();
        game.screenshot(fmt::format("flap-outfit-{}", draw));
        // Outfits count items from 1 and the tables from 0, hence the minus 1.
        EXPECT_TRUE(game.shows(FlapWorld::all[outfit[kWorldSlot] - 1].sky()));
        for (int slot = 0; slot < kPartSlots; ++slot) {
            EXPECT_TRUE(game.shows(FlapPart::slots[slot].worn[outfit[slot] - 1])) << "draw " << draw;
        }
    }
    // The set drops repeats, so a size of 12 means that no two draws were alike.
    EXPECT_EQ(outfits.size(), 12U);
}

}  // namespace
}  // namespace tufflo::test
