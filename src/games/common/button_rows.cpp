/*
 * Adds rows of buttons to a scene and wires their taps. The handlers run after these functions
 * have returned, so they hold references to the kit or the scene and their own copies of the
 * texts.
 */
#include "games/common/button_rows.h"

#include "frames/theme.h"
#include "kit/sheet_button.h"
#include "kit/store_pages.h"

namespace tufflo {
namespace {

constexpr int kVisitsPerRateOffer = 7;

void addMenuButton(GameScene& scene, Vec2 place) {
    // The target is read from the settings at the tap, not when the button is made.
    genButtonKBL(scene.kit, scene, ThemeButton::back, place,
                 [&kit = scene.kit] { kit.crossFadeTo(kit.settings.scnmnu); });
}

}  // namespace

void addResultButtons(GameScene& scene, const ResultRow& row, std::optional<std::string> shareText) {
    Kit& kit = scene.kit;
    const bool offersRating =
        kit.engine.random.oneIn(kVisitsPerRateOffer) || kit.switches.isOn(DEBUG_ShowRate);

    // Rate takes the middle, which pushes Retry to the left place, and Menu is left out of that
    // row.
    if (offersRating) {
        genButtonKBL(kit, scene, ThemeButton::rateWide, {row.middle, row.y}, [&kit] { rateApp(kit); });
    } else {
        addMenuButton(scene, {row.left, row.y});
    }
    genButtonKBL(kit, scene, ThemeButton::retry, {offersRating ? row.left : row.middle, row.y},
                 [&kit] { kit.crossFadeTo(kit.settings.scngp); });
    if (!shareText) return;
    genButtonKBL(kit, scene, ThemeButton::share, {row.right, row.y},
                 [&scene, text = *shareText] { scene.services.share.init(scene, text); });
}

void addBoardButtons(GameScene& scene, std::string_view notice) {
    const ScreenMetrics& screen = scene.screen;
    addMenuButton(scene, {screen.DL + 48, screen.DB - 30});
    genButtonKBL(scene.kit, scene, ThemeButton::onlineBoard, {screen.DL + 144, screen.DB - 30},
                 [&scene, notice = std::string(notice)] {
                     scene.services.gameNetwork.showLeaderboard();
                     if (!notice.empty()) scene.kit.engine.console.print("{}", notice);
                 });
}

}  // namespace tufflo
