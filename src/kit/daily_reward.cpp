/*
 * Compares the calendar day of the app's start with that of the last reward, and pays one reward,
 * takes back all of them, or does nothing. In the first two cases a card tells the player the
 * amounts and credit books them in the status store. The card can also be shown by itself with
 * showKBLAlert.
 */
#include "kit/daily_reward.h"

#include <cmath>

#include "frames/theme.h"
#include "kit/builders.h"
#include "kit/sheet_button.h"

namespace tufflo {
namespace {

constexpr float kTextWidth = 260;
constexpr float kTitleSize = 30;
constexpr Vec2 kTitlePlace{0, -80};
constexpr Vec2 kMessagePlace{0, 5};
constexpr float kAmountSize = 30;

/// Where a text wraps to the card's width, and starts at the top of a box centred on `place`. The box is as
/// high as the lines that the text is reckoned to need, from the number of its letters.
struct TextBox {
    Vec2 place;
    float lines;           ///< at least
    float lettersPerLine;  ///< for each further line
};

// With size 30 and 8 letters to a line, the 13 letters of "Daily Reward!" need one further line,
// so the box is 30 * (1 + 1) = 60 high.
Text& addBoxedText(Kit& kit, Group& card, std::string_view text, float size, const TextBox& box) {
    TextStyle style = kit.embossed(size);
    style.width = kTextWidth;
    style.height = size * (box.lines + std::floor(static_cast<float>(text.size()) / box.lettersPerLine));
    return card.addAt<Text>(kit.screen.centre() + box.place, text, style);
}

/// A negative count takes rewards back.
void credit(Kit& kit, int rewards) {
    const Money daily = kit.settings.rwd_daily;
    Status& status = kit.ggs;
    status.cur_currency.coins += rewards * daily.coins;
    status.cur_currency.gems += rewards * daily.gems;
    status.r_ttlearncoins += rewards * daily.coins;
    status.r_ttlearngems += rewards * daily.gems;
    // Counts rewards, not money. Crediting minus the whole count brings it to 0, so the same
    // rewards cannot be taken back twice.
    status.r_ttldrwd += rewards;
    // Set in both directions, so another check on the same day finds nothing to do.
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
    // The day of installation pays nothing, and a gap of several days still pays a single reward.
    if (today > last.calendarDay() && today > kit.ggs.d_install.calendarDay()) {
        showKBLAlert(kit, stage, {20, "Daily Reward!", "Here are your daily rewards: ", daily});
        credit(kit, 1);
    } else if (today < last.calendarDay() && paid > 0) {
        // The card shows what is about to be taken: 3 rewards of 50 coins each appear as 150.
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

    // Reckons a letter as wide as the text size: 260 / 30 gives 8. The message below allows half
    // as many again, so size 20 gives 13 * 1.5 = 19.5.
    const auto lettersPerLine = [](float size) { return std::floor(kTextWidth / size); };
    addBoxedText(kit, card, notice.ttl, kTitleSize,
                 {.place = kTitlePlace, .lines = 1, .lettersPerLine = lettersPerLine(kTitleSize)});
    addBoxedText(kit, card, notice.msg, notice.tsize,
                 {.place = kMessagePlace, .lines = 2, .lettersPerLine = lettersPerLine(notice.tsize) * 1.5f});
    // The button is part of the card it removes, so the captured reference holds for as long as
    // the button can be pressed.
    genButtonKBL(kit, card, ThemeButton::back, {screen.DR - 60, screen.DB - 30}, [&card] { card.remove(); });

    for (const auto& [currency, x] : {std::pair{Currency::coin, -80}, {Currency::gem, 80}}) {
        const std::string amount = std::to_string(notice.amounts[currency]);
        resourceTable(kit, card, currency, amount, kAmountSize, 1).position = screen.centre() + Vec2{x, 120};
    }
}

}  // namespace tufflo
