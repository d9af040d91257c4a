/*
 * Checks the rules for names and comment lines: how a name divides into a stem and the digits at
 * its end, which digits count as the number of an alternative, how such a name is built, and what
 * starts a comment.
 */
#include "ProfileRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace morvane::profile;

namespace {

struct NumberedCase
{
    const char* name;
    std::string lineName;
    bool numbered;
    std::string stem;
    // Empty when the digits are no valid alternative number, even if the name counts as numbered.
    std::optional<int> number; // as an alternative
};

class NumberedNameTest : public testing::TestWithParam<NumberedCase>
{
};

TEST_P(NumberedNameTest, SplitsOffTheAlternativeNumber)
{
    const NumberedCase& c = GetParam();
    EXPECT_EQ(IsNumberedName(c.lineName), c.numbered);
    const NumberedName split = SplitNumberedName(c.lineName);
    EXPECT_EQ(split.stem, c.stem);
    // Stem and digits together must give back the whole name, with nothing lost or doubled.
    EXPECT_EQ(std::string(split.stem) + std::string(split.digits), c.lineName);
    EXPECT_EQ(AlternativeNumber(split.digits), c.number);
}

// Valid numbers run from 1 to 200 without leading zeros. So "k01" still splits into "k" and "01"
// but has no alternative number, while "123" has an empty stem and the number 123.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberedNameTest,
    testing::Values(NumberedCase{"First", "k1", true, "k", 1},
                    NumberedCase{"Last", "k200", true, "k", 200},
                    NumberedCase{"BeyondTheLast", "k201", true, "k", std::nullopt},
                    NumberedCase{"Zero", "k0", true, "k", std::nullopt},
                    NumberedCase{"LeadingZero", "k01", true, "k", std::nullopt},
                    NumberedCase{"FourDigits", "k1000", true, "k", std::nullopt},
                    NumberedCase{"OnlyDigits", "123", true, "", 123},
                    NumberedCase{"DigitInside", "k1x", false, "k1x", std::nullopt},
                    NumberedCase{"NoDigit", "k", false, "k", std::nullopt},
                    NumberedCase{"Empty", "", false, "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileRules, AlternativeNameAppendsTheNumber)
{
    EXPECT_EQ(AlternativeName("phone", 12), "phone12");
}

// The slash must be the very first character: a blank before it makes the line an ordinary one.
TEST(ProfileRules, CommentLinesStartWithASlash)
{
    EXPECT_TRUE(IsCommentLine("/ note"));
    EXPECT_TRUE(IsCommentLine("//=x"));
    EXPECT_FALSE(IsCommentLine(""));
    EXPECT_FALSE(IsCommentLine(" /x"));
    EXPECT_FALSE(IsCommentLine("a/b=c"));
}

} // namespace
