#include "CaseFold.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using morvane::profile::CaseFoldKey;
using morvane::profile::EqualsIgnoreAsciiCase;
using morvane::profile::EqualsIgnoreCase;
using morvane::profile::FoldAsciiLower;
using morvane::profile::IsAscii;
using morvane::profile::TrimBlanks;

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
    // The swapped call makes sure that the order of the texts does not matter.
    EXPECT_EQ(EqualsIgnoreCase(GetParam().b, GetParam().a), GetParam().equal);
}

// The Kelvin sign has three bytes and k has one, so texts of different byte length can be equal.
// Bytes that are not UTF-8 match only themselves, while the letters beside them still fold.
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

TEST_P(EqualsIgnoreCaseTest, KeysAreEqualExactlyWhenTheTextsAre)
{
    // Checks both directions: equal texts must share a key, and different texts must not.
    EXPECT_EQ(CaseFoldKey(GetParam().a) == CaseFoldKey(GetParam().b), GetParam().equal);
}

// Texts made of pieces that fold onto each other, that look alike as bytes, and that are no valid
// UTF-8 (lone lead bytes, cut characters, stray continuation bytes), so that bytes of neighbouring
// pieces may join.
TEST(CaseFoldKey, AgreesWithEqualsIgnoreCaseOnRandomTexts)
{
    // Kelvin sign, long s, é É, Σ σ ς, ß ẞ, Ж ж, 姓; then the broken pieces.
    std::vector<std::string> pieces{"a", "A", "k", "K", "s", "S"};
    for (const char* piece :
         {"\xE2\x84\xAA", "\xC5\xBF", "\xC3\xA9", "\xC3\x89", "\xCE\xA3", "\xCF\x83", "\xCF\x82",
          "\xC3\x9F", "\xE1\xBA\x9E", "\xD0\x96", "\xD0\xB6", "\xE5\xA7\x93"})
        pieces.emplace_back(piece);
    // Pieces can join into a whole character: "\xC3" followed by "\xA9" is the same text as the
    // single piece é.
    for (const char* piece : {"\xC3", "\xA9", "\xE2\x84", "\xFF", "\xE5", "\x80", "="})
        pieces.emplace_back(piece);
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    std::mt19937 random(7);
    const auto text = [&] {
        std::string result;
        // Takes 0 to 3 pieces, so empty texts occur too.
        for (auto n = random() % 4; n > 0; --n)
            result += pieces[random() % pieces.size()];
        return result;
    };
    int equalPairs = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string a = text();
        const std::string b = text();
        const bool equal = EqualsIgnoreCase(a, b);
        equalPairs += equal ? 1 : 0;
        // Stops at the first pair that disagrees and prints both texts.
        ASSERT_EQ(CaseFoldKey(a) == CaseFoldKey(b), equal)
            << testing::PrintToString(a) << " " << testing::PrintToString(b);
    }
    EXPECT_GT(equalPairs, 100); // the pieces are few enough to meet
}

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
    // É and é are equal for EqualsIgnoreCase, but not here.
    EXPECT_FALSE(EqualsIgnoreAsciiCase("\xC3\x89", "\xC3\xA9"));
}

TEST(IsAscii, LooksAtEveryByte)
{
    EXPECT_TRUE(IsAscii(""));
    // 0x7F is the last ASCII value; 0x80 in the next check is the first one beyond it.
    EXPECT_TRUE(IsAscii("a=\x7F"));
    EXPECT_FALSE(IsAscii("abc\x80"));
}

// The no-break and the ideographic space are blanks too, but only whole: a byte of either is not.
TEST(TrimBlanks, DropsBlanksAtBothEndsOnly)
{
    EXPECT_EQ(TrimBlanks(" \t\xC2\xA0\xE3\x80\x80x y\xE3\x80\x80\r\n"), "x y");
    EXPECT_EQ(TrimBlanks(" \xE3\x80\x80 "), "");
    EXPECT_EQ(TrimBlanks("\xA0x\xC2"), "\xA0x\xC2");
}

} // namespace
