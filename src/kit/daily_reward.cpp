#include "kit/daily_reward.h"

#include "frames/theme.h"
#include "kit/builders.h"
#include "kit/sheet_button.h"

namespace tufflo {
namespace {

constexpr float kTextWidth = 260;
constexpr float kTitleSize = 30;
constexpr float kAmountSize = 30;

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

Text& addParagraph(Kit& kit, Group& card, std::string_view text, float size, float y) {
    TextStyle style = kit.embossed(size);
    style.width = kTextWidth;
    return card.addAt<Text>(kit.screen.centre() + Vec2{0, y}, text, style);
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
    genLayerBlack(card);
    genImageKBL(kit, card, ThemeFrame::sideMenu, screen.centre()).rotation = 90;

    // The title stands on the card, however many lines it takes.
    addParagraph(kit, card, notice.ttl, kTitleSize, -ThemeFrame::sideMenu.width / 2).anchor.y = 1;
    addParagraph(kit, card, notice.msg, notice.tsize, 0);
    genButtonKBL(kit, card, ThemeButton::back, {screen.DR - 60, screen.DB - 30}, [&card] { card.remove(); });

    for (const auto& [currency, x] : {std::pair{Currency::coin, -80}, {Currency::gem, 80}}) {
        const std::string amount = std::to_string(notice.amounts[currency]);
        resourceTable(kit, card, currency, amount, kAmountSize, 1).position = screen.centre() + Vec2{x, 120};
    }
}

}  // namespace tufflo
