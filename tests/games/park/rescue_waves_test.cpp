/*
 * Samples random waves and checks them against the rules of the mode. One test draws waves by
 * number, two place groups of cells by formation, and the last lets a running game bring waves and
 * counts the creatures that come. That last one compares with fewestAndMost and walksInStep, which
 * state the expected numbers and pace apart from the game's own code. The generators start from
 * fixed seeds, so a failing sample can be repeated.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "games/park/modes/rescue/wave.h"
#include "games/park/rescue_game.h"

namespace tufflo::test {
namespace {

using namespace park;

TEST(RescueWaves, BringEachNoveltyFromItsWaveOn) {
    Random random(1);
    std::map<std::string, int> firstSeen;
    for (int number = 1; number <= 30; ++number) {
        for (int draw = 0; draw < 300; ++draw) {
            const Wave wave = Wave::draw(number, random);
            // The numbers go up and emplace leaves an existing key alone, so each entry keeps the
            // first wave that showed it.
            const auto see = [&](std::string what) { firstSeen.emplace(std::move(what), number); };
            see("type " + std::to_string(static_cast<int>(wave.type) + 1));
            see("level " + std::to_string(wave.level));
            if (wave.formation) see("formation " + std::to_string(static_cast<int>(*wave.formation) + 1));
            if (wave.bombAllowance > 0) see("bombs");
            if (wave.rush) see("rush");
            // A draw whose base is not the wave's number plus five, such as 15 for wave 10, counts
            // as big; none may come before wave 17.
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
    // Equality fails as well for a novelty that is not listed, or for a listed one that never
    // came.
    EXPECT_THAT(firstSeen, testing::ContainerEq(expected));
}

TEST(RescueWaves, EveryFormationGivesEachMemberItsOwnCellOnThePasture) {
    Random random(1);
    for (int formation = 0; formation <= static_cast<int>(Formation::ibsqr); ++formation) {
        for (int draw = 0; draw < 50; ++draw) {
            std::set<std::pair<int, int>> taken;
            for (const Cell cell : placeGroup(random, 96, static_cast<Formation>(formation), false)) {
                // The inner parentheses keep the preprocessor from splitting the argument at the
                // commas between the braces.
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
    // Whole sequences of rows are collected because the starting row varies: one line climbs from
    // 11 to 4, another begins in 4 and goes on from 10.
    std::set<std::vector<int>> lines;
    for (int draw = 0; draw < 100; ++draw) {
        std::vector<int> rows;
        for (const Cell cell : placeGroup(random, 8, Formation::iclb, false)) rows.push_back(cell.y);
        lines.insert(rows);
    }
    EXPECT_TRUE(lines.contains({11, 10, 9, 8, 7, 6, 5, 4}));
    EXPECT_TRUE(lines.contains({4, 10, 9, 8, 7, 6, 5, 4}));
}

/// How many sheep and wolves a wave of this kind brings, from its group base n.
std::pair<int, int> fewestAndMost(const Wave& wave) {
    const int n = wave.groupBase;
    // Levels count from 1, so level 2 reads the second pair: a chasing wave with n = 29 has 37 to
    // 39 members.
    const auto byLevel = [&](std::array<std::pair<int, int>, 3> counts) { return counts[wave.level - 1]; };
    // A rush has the same numbers whatever its type, so it must be dealt with before the switch.
    if (wave.rush) return byLevel({{{10, 20}, {20, 30}, {30, 40}}});
    switch (wave.type) {
        case WaveType::wolves: return byLevel({{{n + 1, n + 1}, {n + 3, n + 3}, {n + 5, n + 5}}});
        case WaveType::chasing: return byLevel({{{n + 4, n + 5}, {n + 8, n + 10}, {n + 12, n + 15}}});
        case WaveType::mix: return byLevel({{{8, 8}, {11, 11}, {17, 19}}});
        case WaveType::disguise: return byLevel({{{n, n + 1}, {n + 2, n + 7}, {n + 6, n + 8}}});
        case WaveType::redwolves: return byLevel({{{4, 6}, {6, 10}, {8, 14}}});
        case WaveType::whitewolves: return byLevel({{{3, 4}, {4, 5}, {5, 7}}});
        case WaveType::bomb: return {2, 2};
        case WaveType::bosswolves: return byLevel({{{2, 3}, {3, 5}, {4, 7}}});
        case WaveType::sheep: return byLevel({{{3, 4}, {5, 7}, {7, 10}}});
    }
    // A type without a case gets the range 0 to 0, so the test fails once such a wave has a
    // member.
    return {};
}

/// A wave of these walks in step: all at the sheep's speed.
bool walksInStep(const Wave& wave) {
    using enum WaveType;
    if (wave.type == mix) return true;
    return wave.formation && (wave.rush || wave.type == wolves || wave.type == chasing ||
                              wave.type == disguise || wave.type == sheep);
}

TEST(RescueWaves, EachTypeAndLevelBringsItsNumbersAndPace) {
    Rescue game({.seed = 5});
    Waves& waves = game.rescue().waves;
    Field& field = game.field();
    const auto everyone = [&] {
        std::vector<Creature*> all;
        for (Roster* roster : {&field.flock, &field.pack}) {
            for (Creature& creature : *roster) all.push_back(&creature);
        }
        return all;
    };

    std::set<std::pair<WaveType, int>> seen;
    int rushes = 0;
    // Each wave has the field to itself, and every type and level can come.
    for (int draw = 0; draw < 300; ++draw) {
        // Creatures left from the draw before would be counted with the new wave.
        for (Creature* creature : everyone()) creature->p.isRemoving = true;
        waves.curWave = 24 + draw % 8;
        waves.cntWave = 0;
        game.step(3);
        const Wave& wave = waves.wave();
        const bool comesSooner =
            !wave.rush && (wave.type == WaveType::sheep || wave.type == WaveType::chasing);
        // Comparing the two truths checks both ways: these waves must leave the counter below the
        // bound, and the others must not.
        EXPECT_EQ(waves.cntWave < RescueRule::cdWave - RescueRule::cdrWave + 10, comesSooner)
            << "the next wave";
        if (!wave.rush && wave.type == WaveType::chasing) game.runFor(2500ms);

        const std::vector<Creature*> members = everyone();
        const auto [fewest, most] = fewestAndMost(wave);
        const std::string what = fmt::format("type {} level {}{}", static_cast<int>(wave.type) + 1,
                                             wave.level, wave.rush ? " rush" : "");
        EXPECT_GE(std::ssize(members), fewest) << what;
        EXPECT_LE(std::ssize(members), most) << what;
        if (walksInStep(wave)) {
            for (const Creature* member : members) {
                // A fleeing creature need not keep the common pace.
                if (member->p.isFleeing) continue;
                EXPECT_EQ(member->p.mvspd, game.rescue().spawner.curSheepSpeed) << what;
            }
        }
        if (wave.rush) {
            // A rush does not show the usual numbers of its type, so it must not count as having
            // seen that type.
            ++rushes;
        } else {
            seen.emplace(wave.type, wave.level);
        }
    }
    // Nine types at three levels each.
    EXPECT_EQ(seen.size(), 27);
    EXPECT_GT(rushes, 0);
}

}  // namespace
}  // namespace tufflo::test
