/*
 * Builds the window of a leaderboard and fills a group with its rows. `genScrollView` makes the
 * scroll view between two bars, and `formLocalLeaderboard` writes the saved entries into whatever
 * group it is given. Rows are placed by the screen's measures, not by the size of that window.
 */
#include "kit/board_view.h"

#include "frames/theme.h"
#include "kit/numbers.h"
#include "kit/sheet_button.h"
#include "state/player_records.h"

namespace tufflo {
namespace {

constexpr float kWindowMargin = 60;  // above and below
constexpr float kRowTextSize = 22;
constexpr float kRowHeight = 25;

struct RowColors {
    Color name;
    Color score;
};
constexpr RowColors kOthers{{1, 1, 0.5}, {1, 1, 0}};
constexpr RowColors kPlayer{{1, 0.25, 0.25}, {1, 0, 0}};

void addRow(Kit& kit, Group& rows, int rank, const LeaderboardEntry& entry) {
    const ScreenMetrics& screen = kit.screen;
    const float margin = kit.settings.orient == Orientation::portrait ? 10 : 12;
    const float y = screen.DT + 50 + kRowHeight * static_cast<float>(rank);
    // Goes by name alone, so every entry under the player's current name is marked.
    const RowColors colors = entry.name == kit.settings.usr_name ? kPlayer : kOthers;

    auto& score = rows.addAt<Text>({screen.DDW - margin, y}, plainNumber(entry.score),
                                   kit.embossed(kRowTextSize, colors.score));
    score.anchor.x = 1;

    // The extra spaces up to rank 9 make up for the missing digit, so that the names roughly line
    // up.
    const std::string label = fmt::format("{}.{}{}", rank, rank < 10 ? "   " : " ", entry.name);
    auto& name = rows.addAt<Text>({margin, y}, label, kit.embossed(kRowTextSize, colors.name));
    name.anchor.x = 0;
    // The score is made first because its width limits the name. On a screen 320 wide with margin
    // 10 and a score 60 wide, 230 is left, which keeps one margin between the two.
    name.shrinkToFit(screen.DDW - 3 * margin - score.extent().x);
}

}  // namespace

ScrollView& genScrollView(Kit& kit, Group& parent, float bannerHeight) {
    const ScreenMetrics& screen = kit.screen;
    // The banner's height comes off the top alone, hence the centre's shift by half of it. With a
    // height of 480, a middle of 240 and a banner of 50, the window is 310 high and runs from 110
    // to 420.
    const Vec2 size{screen.DDW, screen.DDH - 2 * kWindowMargin - bannerHeight};
    const Vec2 centre = screen.centre() + Vec2{0, bannerHeight / 2};
    auto& view = parent.addAt<ScrollView>(centre, ScrollOptions{.size = size,
                                                                .insetBefore = -kWindowMargin - screen.OY,
                                                                .insetAfter = 64 + screen.OY,
                                                                .background = kBlack.withAlpha(0.25f)});

    const Vec2 toBar{0, size.y / 2 + 2};
    const Vec2 barScale{std::max(1.15f, screen.DDW / ThemeFrame::barAbove.width), 0.25f};
    genImageKBL(kit, parent, ThemeFrame::barAbove, centre - toBar).scale = barScale;
    genImageKBL(kit, parent, ThemeFrame::barBelow, centre + toBar).scale = barScale;
    return view;
}

void formLocalLeaderboard(Kit& kit, Group& rows, std::string_view family, int board) {
    const Leaderboard entries = localLeaderboard(kit.saves, family, board);
    // Ranks follow the order of the list, so equal scores still get different ranks.
    int rank = 0;
    for (const LeaderboardEntry& entry : entries) addRow(kit, rows, ++rank, entry);

    if (entries.empty()) {
        rows.addAt<Text>({kit.screen.DDW / 2, kit.screen.DCY - 30}, "There are no saved highscores yet!",
                         TextStyle{.size = 16});
    }
}

}  // namespace tufflo
