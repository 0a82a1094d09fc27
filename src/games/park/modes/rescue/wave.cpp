#include "games/park/modes/rescue/wave.h"

#include <algorithm>
#include <array>

namespace tufflo::park {
namespace {

struct Difficulty {
    int fromWave;
    int typeCount;  ///< how many of the wave types can be drawn
    int topLevel;
    Chance bombDraw;
    Chance formationDraw;
    Chance rushDraw;
    Chance bigDraw;
    int formationCount;  ///< how many of the formations can be drawn
    int bombSize;
    int bombAllowance;
};

// The highest row whose `fromWave` has been reached applies.
// clang-format off
constexpr auto kDifficulty = std::to_array<Difficulty>({
    // from  types  level  bomb  formation  rush  big  formations  size  allowance
    {  1,    2,     1,     {},   {},        {},   {},  1,          1,    0},
    {  7,    3,     2,     {5},  {},        {},   {},  1,          1,    1},
    { 10,    4,     2,     {5},  {5},       {},   {},  2,          2,    2},
    { 13,    5,     2,     {4},  {4},       {},   {},  4,          2,    3},
    { 17,    6,     3,     {3},  {3},       {4},  {5}, 6,          3,    4},
    { 20,    7,     3,     {2},  {2},       {3},  {4}, 8,          3,    5},
    { 25,    9,     3,     {2},  {2},       {3},  {4}, 8,          3,    5},
});
// clang-format on

constexpr int kRushFormations = 4;

const Difficulty& difficultyOf(int wave) {
    return *(std::ranges::upper_bound(kDifficulty, wave, {}, &Difficulty::fromWave) - 1);
}

template <class Enum>
Enum oneOfTheFirst(int count, Random& random) {
    return static_cast<Enum>(random(count) - 1);
}

}  // namespace

Wave Wave::draw(int number, Random& random) {
    const Difficulty& row = difficultyOf(number);
    Wave wave{.type = oneOfTheFirst<WaveType>(row.typeCount, random),
              .level = random(row.topLevel),
              .rush = row.rushDraw.hits(random),
              .groupBase = row.bigDraw.hits(random) ? std::min(number + 20, 100) : std::min(number + 5, 60),
              .largestBomb = row.bombSize,
              .bombAllowance = row.bombDraw.hits(random) ? random(row.bombAllowance) : 0};
    if (wave.rush || row.formationDraw.hits(random)) {
        wave.formation = oneOfTheFirst<Formation>(wave.rush ? kRushFormations : row.formationCount, random);
    }
    return wave;
}

}  // namespace tufflo::park
