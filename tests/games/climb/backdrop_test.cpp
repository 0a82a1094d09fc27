/*
 * Checks that the backdrop's two columns cover the screen while they wrap round, and that they
 * stop for a pause. The first test measures the pictures on each of 200 frames; the second follows
 * the position of one column.
 */
#include "games/climb/backdrop.h"

#include <gtest/gtest.h>

#include "frames/climb.h"
#include "games/climb/climber.h"

namespace tufflo::test {
namespace {

using namespace climb;

/// How much of the screen's height the pictures of the two columns cover, added up.
float columnCover(Climber& game, const Backdrop& backdrop) {
    float cover = 0;
    // Direct children are the columns themselves. Counting them as well as their pictures would
    // add the same height twice.
    backdrop.forEachDescendant([&](Node& node) {
        if (node.parent() != &backdrop)
            cover += std::max(0.0f, node.screenBounds().intersected(game.screen().visible()).height());
    });
    return cover;
}

TEST(ClimbBackdrop, TheColumnsStayWholeAsTheyWrap) {
    for (const Shape shape : {kShortPhone, kTallPhone, kTablet}) {
        Climber game({.shape = shape});
        const Backdrop& backdrop = newZSclBG(game.kit(), game.stage().root(), 7);
        for (int frame = 0; frame < 200; ++frame) {
            // Each column should cover the full height once: a gap makes the sum smaller, an
            // overlap larger.
            ASSERT_NEAR(columnCover(game, backdrop), 2 * game.screen().DDH, 0.01)
                << shape.height << " " << frame;
            game.step();
        }
    }
}

TEST(ClimbBackdrop, TheColumnsStandStillWhilePausedAndGoOnFromThere) {
    Climber game;
    Backdrop& backdrop = newZSclBG(game.kit(), game.stage().root(), 2);
    const Node& column = *backdrop.children().back();
    const float start = column.position.y;

    // Either flag alone must hold the column for five steps. The one step after each moves it by
    // 2, so two rounds make 4.
    for (bool* flag : {&backdrop.paused, &game.kit().settings.pausing}) {
        *flag = true;
        game.step(5);
        *flag = false;
        game.step();
    }
    EXPECT_EQ(column.position.y, start + 4);
}

}  // namespace
}  // namespace tufflo::test
