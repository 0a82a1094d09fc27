/*
 * Checks rounding, number formatting, word replacement and random draws against fixed results. The
 * draws are asked for in ways that leave one possible set of values, so no expectation depends on
 * the seed.
 */
#include <gmock/gmock.h>

#include "kit/lists.h"
#include "kit/numbers.h"
#include "kit/words.h"

namespace tufflo::test {
namespace {

TEST(Numbers, AreRoundedAndWrittenForPeople) {
    EXPECT_DOUBLE_EQ(roundidp(1.234, 2), 1.23);
    EXPECT_EQ(roundidp(2.5), 3);
    // Halves go up, not away from zero: std::round would give -3 here.
    EXPECT_EQ(roundidp(-2.5), -2);

    // format_num treats a negative half otherwise than roundidp does: -1234.5 without decimals
    // becomes -1,235.
    const std::pair<std::string, const char*> cases[] = {
        {comma_value("1234567"), "1,234,567"},
        {comma_value("-123"), "-123"},
        {comma_value("-1234.5678"), "-1,234.5678"},
        {format_num(1234.5), "1,234.50"},
        {format_num(1.05), "1.05"},
        {format_num(999.996), "1,000.00"},
        {format_num(-1234.5, 2, "$", "()"), "($1,234.50)"},
        {format_num(-1234.5, 0), "-1,235"},
        {plainNumber(8.2), "8.2"},
        {plainNumber(1234567), "1234567"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(Words, OnlyWholeWordsAreReplacedAndNeverTwice) {
    // Letters beside the word keep it from matching but digits do not, so 1SCORE2 becomes 11202.
    EXPECT_EQ(replaceText("SCORE! SCORES aSCORE 1SCORE2 SCORE", {{"SCORE", "120"}}),
              "120! SCORES aSCORE 11202 120");
    EXPECT_EQ(replaceText("a SCORE", {{"SCORE", "my SCORE"}}), "a my SCORE");
}

TEST(Lists, DrawsAreDifferentOrFailInsteadOfHanging) {
    Random random(3);
    EXPECT_THAT(randomTable(random, 4, 2, 5), testing::UnorderedElementsAre(2, 3, 4, 5));
    EXPECT_THAT(randomTablefromTable(random, 2, std::array{7, 7, 7, 9}), testing::UnorderedElementsAre(7, 9));
    EXPECT_THAT(randomAccTable(random, 3, 4, 4), testing::ElementsAre(4, 8, 12));

    EXPECT_THROW(randomTable(random, 4, 3), Fault);
    EXPECT_THROW(randomTable(random, 1, 5, 2), Fault);
    // The table holds only two different values.
    EXPECT_THROW(randomTablefromTable(random, 3, std::array{7, 7, 7, 9}), Fault);
}

}  // namespace
}  // namespace tufflo::test
