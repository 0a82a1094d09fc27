#include <gmock/gmock.h>

#include "frames/common.h"
#include "frames/flap.h"
#include "frames/park_interface.h"
#include "frames/theme.h"
#include "support/driver.h"

namespace tufflo::test {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr std::string_view kNoStorePages = "The game's store pages are not on the desktop.";

/// A button that asks for a page of the store, and the way to it from the start of a run.
struct StoreButton {
    std::string where;
    BuildSwitches build;
    std::function<void(Driver&)> press;
    std::uint64_t seed = 1;
};

/// Waits for the promotion that opens the run to fade, and taps the button.
std::function<void(Driver&)> onTitle(const SheetFrame& button) {
    return [&button](Driver& game) {
        ASSERT_TRUE(game.runUntil([&] { return !game.shows(Credits::promotionCaption); }));
        game.tapButton(button);
    };
}

/// Taps the Rate button that the results of a game always offer under the debug switch.
void rateTheResults(Driver& game) {
    game.gotoScene(game.kit().settings.scngov);
    game.tapButton(ThemeButton::rateWide);
}

void rateInTheSettingsPanel(Driver& game) {
    game.tapButton(ThemeButton::settings);
    game.runFor(600ms);
    game.tapButton(ThemeButton::rate);
}

/// The first promotion's banner in the pause panel leads to its App Store page on every platform.
void tapTheFirstPromotionsBanner(Driver& game) {
    game.gotoScene(game.kit().settings.scngp);
    game.tapButton(ThemeButton::play);
    ASSERT_TRUE(game.runUntil([&] { return game.shows(ThemeButton::pause); }));
    game.tapButton(ThemeButton::pause);
    game.runFor(600ms);
    game.tapButton(Promotion::banner[0]);
}

std::vector<StoreButton> storeButtons() {
    const BuildSwitches rating{.ADS_ON = false, .DEBUG_ON = true, .debug = {DEBUG_ShowRate}};
    std::vector<StoreButton> buttons;
    for (const char* mode : {"TFLPrk", "TMch", "TRsc", "TPrd", "TChs", "TJog", "TSpr", "TBlt"}) {
        const SheetFrame& right =
            mode == std::string_view("TFLPrk") ? ParkInterface::pinkStoreTile : ParkInterface::whiteStoreTile;
        buttons.push_back(
            {fmt::format("{} left tile", mode), {.APP_MODE = mode}, onTitle(ParkInterface::blueStoreTile)});
        buttons.push_back({fmt::format("{} right tile", mode), {.APP_MODE = mode}, onTitle(right)});
    }
    BuildSwitches climb = rating, flap = rating;
    climb.APP_MODE = "ZScl";
    flap.APP_MODE = "ZG";
    buttons.push_back({"flap rating offer", flap, onTitle(ThemeButton::rateWide)});
    buttons.push_back({"park results", rating, rateTheResults});
    buttons.push_back({"climb results", climb, rateTheResults});
    buttons.push_back({"settings panel", {.ADS_ON = false}, rateInTheSettingsPanel});
    buttons.push_back({"flap full version", {.APP_MODE = "ZG"}, onTitle(FlapInterface::fullVersionButton)});
    // The seed draws that promotion for the panel.
    buttons.push_back({"pause panel's banner", {.ADS_ON = false}, tapTheFirstPromotionsBanner, 6});
    return buttons;
}

TEST(StorePages, EveryButtonForOneOpensItOrSaysThatTheDesktopHasNone) {
    for (const StoreButton& button : storeButtons()) {
        for (const Platform platform : {Platform::gnuLinux, Platform::iPhone}) {
            SCOPED_TRACE(fmt::format("{} on {}", button.where, nameOf(platform)));
            Driver game(button.build, {.seed = button.seed, .platform = platform});
            button.press(game);
            const RecordingDevice& device = game.device();
            const std::size_t opened = device.openedUrls.size() + device.ratingPopups.size();
            if (platform == Platform::iPhone) {
                EXPECT_EQ(opened, 1);
                EXPECT_THAT(device.alerts, testing::IsEmpty());
                continue;
            }
            EXPECT_EQ(opened, 0);
            EXPECT_THAT(device.alerts, ElementsAre(Field(&Alert::message, kNoStorePages)));
        }
    }
}

}  // namespace
}  // namespace tufflo::test
