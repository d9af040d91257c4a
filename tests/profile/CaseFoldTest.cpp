#include "CaseFold.h"

#include <gtest/gtest.h>

using morvane::profile::EqualsIgnoreAsciiCase;
using morvane::profile::EqualsIgnoreCase;
using morvane::profile::FoldAsciiLower;
using morvane::profile::IsAscii;

namespace {

struct CaseCase
{
    const char* name;
    std::string a;
    std::string b;
    bool equal;
};

class EqualsIgnoreCaseTest : public testing::TestWithParam<CaseCase>
{
};

TEST_P(EqualsIgnoreCaseTest, Compares)
{
    EXPECT_EQ(EqualsIgnoreCase(GetParam().a, GetParam().b), GetParam().equal);
    EXPECT_EQ(EqualsIgnoreCase(GetParam().b, GetParam().a), GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EqualsIgnoreCaseTest,
    testing::Values(CaseCase{"AsciiLetters", "E-Mail", "e-mail", true},
                    CaseCase{"Blanks", "a ", "a", false}, CaseCase{"Empty", "", "", true},
                    CaseCase{"AccentedLetters", "\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89", true},
                    CaseCase{"Greek", "\xCE\xA3", "\xCF\x83", true},
                    CaseCase{"KelvinSignFoldsToK", "\xE2\x84\xAA", "k", true},
                    CaseCase{"Chinese", "\xE5\xA7\x93\xE5\x90\x8D", "\xE5\xA7\x93\xE5\x90\x8D",
                             true},
                    CaseCase{"DifferentChinese", "\xE5\xA7\x93", "\xE5\x90\x8D", false},
                    CaseCase{"InvalidBytesEqual", "a\xFF", "A\xFF", true},
                    CaseCase{"InvalidBytesDiffer", "a\xFF", "a\xFE", false},
                    CaseCase{"Prefix", "name", "names", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FoldAsciiLower, FoldsOnlyAsciiLetters)
{
    EXPECT_EQ(FoldAsciiLower("AbZ-09_\xC3\x89"), "abz-09_\xC3\x89");
}

TEST(EqualsIgnoreAsciiCase, FoldsOnlyAsciiLetters)
{
    EXPECT_TRUE(EqualsIgnoreAsciiCase("E-Mail_2", "e-mAIL_2"));
    EXPECT_TRUE(EqualsIgnoreAsciiCase("", ""));
    EXPECT_FALSE(EqualsIgnoreAsciiCase("a", "ab"));
    EXPECT_FALSE(EqualsIgnoreAsciiCase("@[", "`{")); // 0x20 apart, but not letters
    EXPECT_FALSE(EqualsIgnoreAsciiCase("\xC3\x89", "\xC3\xA9"));
}

TEST(IsAscii, LooksAtEveryByte)
{
    EXPECT_TRUE(IsAscii(""));
    EXPECT_TRUE(IsAscii("a=\x7F"));
    EXPECT_FALSE(IsAscii("abc\x80"));
}

} // namespace
