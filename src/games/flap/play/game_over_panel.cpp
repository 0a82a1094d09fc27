/*
 * Presents the result of a flight in timed stages. The constructor builds the board, the title and
 * the payout, and lets the frame and the two numbers rise into place. When the frame arrives, a
 * repeating timer starts to call count(), which raises the shown score by one each time. Once the
 * whole score is shown, the timer is cancelled and the buttons appear, so the player cannot leave
 * through them any earlier.
 */
#include "games/flap/play/game_over_panel.h"

#include <functional>

#include "frames/flap.h"
#include "frames/theme.h"
#include "games/flap/flap_data.h"
#include "games/flap/random_button.h"
#include "kit/builders.h"

namespace tufflo::flap {
namespace {

using Layout = FlapPanelLayout;

constexpr float kNumberSize = 20;
constexpr float kTitleAboveCentre = 150;
constexpr float kTitleSlide = 120;
constexpr float kRise = 30;
constexpr Millis kTimePerPoint = 4 * kFrameTime;

/// Where the two pairs of buttons stand; the free edition keeps them clear of a banner at the bottom.
struct ButtonRows {
    float belowCentre;
    float aboveBottom;
};
constexpr ButtonRows kFreeRows{95, 96};
constexpr ButtonRows kPlusRows{130, 30};

constexpr Vec2 at(Layout::Spot spot) {
    return {spot.x, spot.y};
}

/// Comes up from below into its place, fading in.
void riseIn(Node& node, std::function<void()> then = {}) {
    // The node's present position is taken as its goal, so it must already stand in its final
    // place when this is called.
    const float y = node.position.y;
    node.position.y += kRise;
    node.alpha = 0;
    node.tween({.time = 200ms, .delay = 200ms, .y = y, .alpha = 1, .onComplete = std::move(then)});
}

}  // namespace

// The record is copied into the panel, because the timer and the share button read it long after
// the constructor's argument may be gone. The board must be declared before the frame and labels,
// which are built inside it.
GameOverPanel::GameOverPanel(Stage& stage, Kit& kit, Services& services, const FlightRecord& record)
    : Group(stage),
      kit_(kit),
      services_(services),
      record_(record),
      board_(addAt<Group>(kit.screen.centre())),
      frame_(genImageKBL(kit, board_, FlapInterface::gameOverPanel)),
      counter_(addLabel(kit, board_, "0", kNumberSize, at(Layout::score))),
      best_(addLabel(kit, board_, std::to_string(record.bestBefore), kNumberSize, at(Layout::best))),
      newBest_(addLabel(kit, board_, "NEW", 8, at(Layout::newLabel))) {
    newBest_.setFill(convertRGB(255, 210, 63));
    newBest_.visible = false;
    addLabel(kit, board_, "Medal", 23, at(Layout::medalLabel));
    addLabel(kit, board_, "Score", 16, at(Layout::scoreLabel));
    addLabel(kit, board_, "Best", 16, at(Layout::bestLabel));
    addTitle();
    addPayout();
    if (record.isNewBest()) kit.play(Sfx::applause);

    // The labels, the medal and the payout stand in their places from the start.
    riseIn(counter_);
    riseIn(best_);
    // Only the frame carries the follow-up, so that a single timer is started, 400 ms after the
    // call: 200 ms of delay and 200 ms of movement.
    riseIn(frame_, [this] { counting_ = every(kTimePerPoint, [this] { count(); }); });
}

void GameOverPanel::addTitle() {
    const float y = kit_.screen.DCY - kTitleAboveCentre;
    Image& title = genTitle(kit_, *this, TitleKind::gameover, {kit_.screen.DCX, y - kTitleSlide});
    title.alpha = 0;
    title.tween({.time = 600ms, .y = y, .alpha = 1});
}

void GameOverPanel::addPayout() {
    const Payout& payout = record_.payout;
    const auto addLine = [this](const SheetFrame& icon, Layout::Spot iconSpot, const std::string& text) {
        genImageKBL(kit_, board_, icon, at(iconSpot)).setScale(0.5f);
        addLabel(kit_, board_, text, kNumberSize, at(iconSpot) + Vec2{16, 0}).anchor.x = 0;
    };
    // The medal's enum value is the index of its picture, so the enum and the picture list must
    // keep the same order.
    genImageKBL(kit_, board_, FlapInterface::medals[static_cast<int>(payout.medal)], at(Layout::medal));
    addLine(ThemeButton::coin, Layout::coins, fmt::format("{}+{}", payout.score, payout.bonus));
    // The line depends on the medal, not on the amount: a crystal flight of 80 points shows 0
    // gems.
    if (payout.medal == Medal::crystal) addLine(ThemeButton::gem, Layout::gems, std::to_string(payout.gems));
}

void GameOverPanel::count() {
    // With a score of 3 the ticks show 1, 2 and 3, and the fourth adds the buttons. A score of 0
    // adds them on the first tick. Without the cancel, every later tick would add another set.
    if (counted_ == record_.payout.score) {
        counting_.cancel();
        return addButtons();
    }
    counter_.setNumber(++counted_);
    // The best score climbs along with the count once it is passed: with an earlier best of 10 it
    // stays at 10 until the count reaches 11.
    if (counted_ > record_.bestBefore) {
        best_.setNumber(counted_);
        newBest_.visible = true;
        kit_.settings.showrate = true;
    }
}

void GameOverPanel::addButtons() {
    const ScreenMetrics& screen = kit_.screen;
    const ButtonRows rows = isPlus(kit_.switches) ? kPlusRows : kFreeRows;
    const float upper = screen.DCY + rows.belowCentre - screen.DT / 4;
    const float lower = screen.DB - rows.aboveBottom;

    const auto restart = [this] { kit_.overlay.restartGame(); };
    addRandomButton(kit_, *this, ThemeButton::randomWide, {screen.DCX - 54, upper}, restart);
    genButtonKBL(kit_, *this, ThemeButton::retry, {screen.DCX + 54, upper}, restart);
    genButtonKBL(kit_, *this, ThemeButton::back, {screen.DL + 56, lower},
                 [this] { kit_.crossFadeTo(kit_.settings.scnmnu); });
    genButtonKBL(kit_, *this, ThemeButton::share, {screen.DR - 72, lower}, [this] {
        services_.share.init(*this, kit_.settings.shrmsg.at("ZG"),
                             {{"SCORE", fmt::format("{} pts", record_.payout.score)}});
    });
}

}  // namespace tufflo::flap
