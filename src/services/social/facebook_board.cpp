/*
 * Fills a group with one row per score: a band behind every second row, the name, the score and a
 * friend's picture. The texts are placed at once, while each picture is requested and grows into
 * its row when the answer comes. The test board uses made-up rows and a fixed icon, and requests
 * nothing.
 */
#include "services/social/facebook_board.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "frames/theme.h"
#include "kit/kit.h"

namespace tufflo {
namespace {

constexpr int kTestRows = 20;
constexpr std::size_t kNameBytes = 20;
constexpr float kRowHeight = 60;
constexpr float kPictureX = 30;
constexpr float kNameX = 64;
constexpr float kGapBeforeScore = 64;
constexpr float kScoreMargin = 6;
constexpr float kTextDrop = 6;
constexpr Color kBand{0.35F, 0.35F, 0.35F, 0.5F};
constexpr Millis kPictureGrowTime = 500ms;

/// Rows count from 1.
float heightOfRow(const Group& board, int row) {
    // Row 1 lies 92 below the top, row 2 152.
    return board.stage().screen().DT + 32 + kRowHeight * static_cast<float>(row);
}

void addRow(Kit& kit, Group& board, int row, std::string_view name, int score) {
    const ScreenMetrics& screen = board.stage().screen();
    const float y = heightOfRow(board, row);
    if (row % 2 == 1) board.addAt<Rectangle>({screen.DCX, y}, Vec2{screen.DDW, kRowHeight}, kBand).toBack();

    const Emboss& emboss = kit.settings.sc_embtxs_black;
    Text& number = board.addAt<Text>({screen.DR - kScoreMargin, y + kTextDrop}, std::to_string(score),
                                     TextStyle{.size = 28, .emboss = emboss});
    // Anchored at its right end, so longer scores grow to the left and their width is taken from
    // the name's room below.
    number.anchor.x = 1;

    Text& label = board.addAt<Text>({kNameX, y + kTextDrop}, name, TextStyle{.size = 24, .emboss = emboss});
    label.anchor.x = 0;
    // With DR at 320 and a score 50 wide, 314 - 50 - 64 - 64 leaves 136. If DCW is 320, the lower
    // limit of 160 applies instead, so that a long score cannot squeeze the name away.
    const float room = number.position.x - number.size().x - kGapBeforeScore - kNameX;
    label.shrinkToFit(std::max(room, screen.DCW / 2));
}

void growPicture(Kit& kit, Group& board, int row) {
    Node& picture = addFriendPicture(kit, board, row, {kPictureX, heightOfRow(board, row)});
    // The tween has to be given the full scale before the next lines shrink and hide the picture;
    // after them, a quarter would be its target.
    picture.tween({.time = kPictureGrowTime, .scale = picture.scale, .alpha = 1});
    picture.scale = picture.scale / 4;
    picture.alpha = 0;
}

}  // namespace

void formLeaderboard(Kit& kit, Group& group, const std::vector<FacebookScore>& list, FacebookBoard kind) {
    if (kind == FacebookBoard::test) {
        for (int row = 1; row <= kTestRows; ++row) {
            addFriendIcon(kit, group, ThemeButton::friendPlaceholder, {kPictureX, heightOfRow(group, row)});
            addRow(kit, group, row, fmt::format("TestingUserName{}", row), 100 + row);
        }
        return;
    }
    for (int row = 1; const auto& [user, score] : list) {
        // The row is captured by value, because the loop has moved on by the time the picture
        // arrives.
        const auto show = [&kit, &group, row](const HttpResponse&) { growPicture(kit, group, row); };
        fetchFriendPicture(kit, user, row, {group, show});
        // The row is raised only here, after the request for the picture has used it.
        addRow(kit, group, row++, cutAtCharacter(user.name, kNameBytes), score);
    }
}

}  // namespace tufflo
