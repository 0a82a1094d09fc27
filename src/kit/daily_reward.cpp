#include "kit/daily_reward.h"

#include "frames/theme.h"
#include "kit/builders.h"
#include "kit/sheet_button.h"

namespace tufflo {
namespace {

constexpr float kTextWidth = 260;
constexpr float kTitleSize = 30;
constexpr float kAmountSize = 30;
/// Deeper than usual: title and amounts stand off the card, over the lettering of the menu.
constexpr float kDimming = 0.8f;

/// A negative count takes rewards back.
void credit(Kit& kit, int rewards) {
    const Money daily = kit.settings.rwd_daily;
    Status& status = kit.ggs;
    status.cur_currency.coins += rewards * daily.coins;
    status.cur_currency.gems += rewards * daily.gems;
    status.r_ttlearncoins += rewards * daily.coins;
    status.r_ttlearngems += rewards * daily.gems;
    status.r_ttldrwd += rewards;
    status.d_lastdrwd = kit.today;
}

}  // namespace

void checkDailyReward(Kit& kit) {
    const Date& last = kit.ggs.d_lastdrwd;
    kit.engine.console.print("Last Reward date:{}/{}/{}", last.year, last.month, last.day);

    Group& stage = kit.engine.stage.root();
    const Money daily = kit.settings.rwd_daily;
    const auto today = kit.today.calendarDay();
    const int paid = kit.ggs.r_ttldrwd;
    if (today > last.calendarDay() && today > kit.ggs.d_install.calendarDay()) {
        showKBLAlert(kit, stage, {20, "Daily Reward!", "Here are your daily rewards: ", daily});
        credit(kit, 1);
    } else if (today < last.calendarDay() && paid > 0) {
        showKBLAlert(
            kit, stage,
            {14,
             "Time Machine Error!",
             "To prevent this occurs, please set correct date before launch ;) Following daily rewards "
             "has been pulled into time vortex :",
             {paid * daily.coins, paid * daily.gems}});
        credit(kit, -paid);
    }
}

void showKBLAlert(Kit& kit, Group& group, const RewardNotice& notice) {
    const ScreenMetrics& screen = kit.screen;
    auto& card = group.add<Group>();
    genLayerBlack(card, kDimming);
    genImageKBL(kit, card, ThemeFrame::sideMenu, screen.centre()).rotation = 90;

    addLabel(kit, card, notice.ttl, kTitleSize, screen.centre() - Vec2{0, 86}).shrinkToFit(screen.DCW - 20);
    TextStyle message = kit.embossed(notice.tsize);
    message.width = kTextWidth;
    card.addAt<Text>(screen.centre(), notice.msg, message);
    genButtonKBL(kit, card, ThemeButton::back, {screen.DR - 60, screen.DB - 30}, [&card] { card.remove(); });

    for (const auto& [currency, x] : {std::pair{Currency::coin, -80}, {Currency::gem, 80}}) {
        const std::string amount = std::to_string(notice.amounts[currency]);
        resourceTable(kit, card, currency, amount, kAmountSize, 1).position = screen.centre() + Vec2{x, 120};
    }
}

}  // namespace tufflo
