#include <gmock/gmock.h>

#include <map>
#include <set>

#include "games/park/modes/rescue/wave.h"

namespace tufflo::test {
namespace {

using namespace park;

TEST(RescueWaves, BringEachNoveltyFromItsWaveOn) {
    Random random(1);
    std::map<std::string, int> firstSeen;
    for (int number = 1; number <= 30; ++number) {
        for (int draw = 0; draw < 300; ++draw) {
            const Wave wave = Wave::draw(number, random);
            const auto see = [&](std::string what) { firstSeen.emplace(std::move(what), number); };
            see("type " + std::to_string(static_cast<int>(wave.type) + 1));
            see("level " + std::to_string(wave.level));
            if (wave.formation) see("formation " + std::to_string(static_cast<int>(*wave.formation) + 1));
            if (wave.bombAllowance > 0) see("bombs");
            if (wave.rush) see("rush");
            if (wave.groupBase != number + 5) see("big");
        }
    }
    const std::map<std::string, int> expected{
        {"type 1", 1},       {"type 2", 1},       {"type 3", 7},       {"type 4", 10},
        {"type 5", 13},      {"type 6", 17},      {"type 7", 20},      {"type 8", 25},
        {"type 9", 25},      {"level 1", 1},      {"level 2", 7},      {"level 3", 17},
        {"formation 1", 10}, {"formation 2", 10}, {"formation 3", 13}, {"formation 4", 13},
        {"formation 5", 17}, {"formation 6", 17}, {"formation 7", 20}, {"formation 8", 20},
        {"bombs", 7},        {"rush", 17},        {"big", 17}};
    EXPECT_THAT(firstSeen, testing::ContainerEq(expected));
}

TEST(RescueWaves, EveryFormationGivesEachMemberItsOwnCellOnThePasture) {
    Random random(1);
    for (int formation = 0; formation <= static_cast<int>(Formation::ibsqr); ++formation) {
        for (int draw = 0; draw < 50; ++draw) {
            std::set<std::pair<int, int>> taken;
            for (const Cell cell : placeGroup(random, 96, static_cast<Formation>(formation), false)) {
                ASSERT_TRUE((CellRange{{22, 4}, {56, 12}}.contains(cell))) << formation;
                // Rising lines end in the lane in which they began, and so may touch.
                ASSERT_TRUE(taken.emplace(cell.x, cell.y).second || Formation{formation} == Formation::iclb)
                    << formation;
            }
        }
    }
}

TEST(RescueWaves, ARisingLineComesInAgainAboveTheBottomLane) {
    Random random(1);
    std::set<std::vector<int>> lines;
    for (int draw = 0; draw < 100; ++draw) {
        std::vector<int> rows;
        for (const Cell cell : placeGroup(random, 8, Formation::iclb, false)) rows.push_back(cell.y);
        lines.insert(rows);
    }
    EXPECT_TRUE(lines.contains({11, 10, 9, 8, 7, 6, 5, 4}));
    EXPECT_TRUE(lines.contains({4, 10, 9, 8, 7, 6, 5, 4}));
}

}  // namespace
}  // namespace tufflo::test
