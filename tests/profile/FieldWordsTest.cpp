#include "FieldWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using morvane::profile::FieldWordParts;
using morvane::profile::FieldWords;
using morvane::profile::NormaliseLabel;
using morvane::profile::WithoutBrackets;
using morvane::profile::WordLookups;

namespace {

using Words = std::vector<std::string>;

struct WordsCase
{
    // Becomes part of the test name, where GoogleTest accepts only letters, digits and underscores
    // and no repeats within a suite.
    const char* name;
    std::string text;
    Words words;
};

class FieldWordsTest : public testing::TestWithParam<WordsCase>
{
};

TEST_P(FieldWordsTest, CutsAtSeparatorsCaseChangesAndDigits)
{
    EXPECT_EQ(FieldWords(GetParam().text), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FieldWordsTest,
    testing::Values(WordsCase{"AspNetName",
                              "ctl00$main$txtEmailAddress",
                              {"ctl", "00", "main", "txt", "email", "address"}},
                    WordsCase{
                        "DottedCamelCase", "billingAddress.city", {"billing", "address", "city"}},
                    WordsCase{"Brackets", "user[billing][zip]", {"user", "billing", "zip"}},
                    WordsCase{"PascalCase", "BillingAddressState", {"billing", "address", "state"}},
                    // Capitals stay together, but the last of them begins the word of the small
                    // letters after it.
                    WordsCase{"Capitals", "ZIPCode_EMail", {"zip", "code", "e", "mail"}},
                    WordsCase{"CapitalsBeforeAWord", "HTMLName", {"html", "name"}},
                    WordsCase{"CapitalsAtTheEnd", "userID", {"user", "id"}},
                    WordsCase{"DigitsInside", "addr2line", {"addr", "2", "line"}},
                    WordsCase{"ChineseLabel", "电子邮箱：", {"电子邮箱"}},
                    WordsCase{"LettersWithAndWithoutCase", "QQ号码", {"qq", "号码"}},
                    WordsCase{"FullWidthBrackets", "邮编（选填）", {"邮编", "选填"}},
                    WordsCase{"NonAsciiCase", "ÉmailAdresse", {"Émail", "adresse"}},
                    WordsCase{"InvalidUtf8CutsLikeASeparator",
                              "ab\xFF"
                              "cd",
                              {"ab", "cd"}},
                    WordsCase{"NothingButSeparators", "$_-[].", {}}),
    [](const auto& info) { return std::string(info.param.name); });

using Parts = std::vector<Words>;

struct PartsCase
{
    const char* name;
    std::string text;
    Parts parts;
};

class FieldWordPartsTest : public testing::TestWithParam<PartsCase>
{
};

TEST_P(FieldWordPartsTest, CutsAtTheSeparatorsOfContainers)
{
    EXPECT_EQ(FieldWordParts(GetParam().text), GetParam().parts);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FieldWordPartsTest,
    testing::Values(PartsCase{"AspNetPath",
                              "ctl00$Body1$ucShippingAddress$txtFirstName",
                              {{"ctl", "00"},
                               {"body", "1"},
                               {"uc", "shipping", "address"},
                               {"txt", "first", "name"}}},
                    PartsCase{"Dots", "a.b.c", {{"a"}, {"b"}, {"c"}}},
                    PartsCase{"Brackets", "x[y_z]", {{"x"}, {"y", "z"}}},
                    PartsCase{"AngleBrackets", "LOGIN<>userid", {{"login"}, {"userid"}}},
                    PartsCase{
                        "IndexesAreParts", "FormField[1][1]", {{"form", "field"}, {"1"}, {"1"}}},
                    // Underscores and hyphens join the words of one part.
                    PartsCase{"OnePart", "billing_address-2", {{"billing", "address", "2"}}},
                    PartsCase{"NoWords", "$[].", {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LookupsCase
{
    const char* name;
    Words words;
    // How many of the last words a run may end at; runs may still begin further to the left.
    std::size_t endWords;
    Words lookups;
};

class WordLookupsTest : public testing::TestWithParam<LookupsCase>
{
};

TEST_P(WordLookupsTest, TriesTheLastWordsFirstLongestFirst)
{
    EXPECT_EQ(WordLookups(GetParam().words, GetParam().endWords), GetParam().lookups);
}

// With "address", "line", "2" and one end word, a run may end at "2", which is digits and does not
// count, and at "line", which uses up the allowance. So "addressline2" and "line2" come before
// "addressline" and "line"; "2" alone is left out, and "address" alone is not reached. A run of
// several words appears joined plainly first, then with underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, WordLookupsTest,
    testing::Values(
        LookupsCase{"HeadWordFirst",
                    {"billing", "address", "city"},
                    16,
                    {"billingaddresscity", "billing_address_city", "addresscity", "address_city",
                     "city", "billingaddress", "billing_address", "address", "billing"}},
        LookupsCase{"AtMostFourJoined",
                    {"a1", "b2", "c3", "d4", "e5"},
                    1,
                    {"b2c3d4e5", "b2_c3_d4_e5", "c3d4e5", "c3_d4_e5", "d4e5", "d4_e5", "e5"}},
        // Digits end runs too, without counting as one of the last words.
        LookupsCase{"DigitsEndRunsButDoNotCount",
                    {"address", "line", "2"},
                    1,
                    {"addressline2", "address_line_2", "line2", "line_2", "addressline",
                     "address_line", "line"}},
        LookupsCase{"OnlyTheLastTwoWords",
                    {"job", "application", "location"},
                    2,
                    {"jobapplicationlocation", "job_application_location", "applicationlocation",
                     "application_location", "location", "jobapplication", "job_application",
                     "application"}},
        LookupsCase{"NoSingleCharactersOrDigitsAlone",
                    {"e", "12", "mail"},
                    16,
                    {"e12mail", "e_12_mail", "12mail", "12_mail", "mail", "e12", "e_12"}},
        LookupsCase{"RepeatsOnce", {"name", "name"}, 16, {"namename", "name_name", "name"}},
        LookupsCase{"Empty", {}, 16, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordLookups, OnlyTheLastWordsOfALongNameTakePart)
{
    Words words;
    // Appended rather than added: GCC 12 at -O3 warns falsely (-Wrestrict) on "w" + std::string.
    for (int i = 0; i < 1000; ++i)
        words.push_back(std::string("w").append(std::to_string(i)));
    // Called without endWords, so the default limit is what is tested here.
    const Words lookups = WordLookups(words);
    ASSERT_FALSE(lookups.empty());
    EXPECT_EQ(lookups.front(), "w996w997w998w999");
    // "w983" is the seventeenth word from the end (1000 - 17 = 983). A run of four ending at
    // "w984" would reach back to it, so its absence shows that the limit covers where runs begin
    // as well as where they end.
    for (const std::string& lookup : lookups)
        EXPECT_EQ(lookup.find("w983"), std::string::npos) << lookup;
}

struct LabelCase
{
    const char* name;
    std::string label;
    std::string normalised;
};

class NormaliseLabelTest : public testing::TestWithParam<LabelCase>
{
};

TEST_P(NormaliseLabelTest, LowerCaseWithoutMarksAtTheEnds)
{
    EXPECT_EQ(NormaliseLabel(GetParam().label), GetParam().normalised);
}

// Blanks, stars and colons are stripped from both ends in whatever mixture they come, so " * Email
// : * " shrinks to "email" and a label of nothing else becomes empty.
INSTANTIATE_TEST_SUITE_P(
    Table, NormaliseLabelTest,
    testing::Values(LabelCase{"Colon", "E-Mail:", "e-mail"},
                    LabelCase{"FullWidthColon", "电子邮箱：", "电子邮箱"},
                    LabelCase{"StarsAndBlanks", " * Email : * ", "email"},
                    LabelCase{"IdeographicSpaceAndLineBreaks", "\u3000手机号码\n", "手机号码"},
                    LabelCase{"InsideKept", "First  Name", "first  name"},
                    LabelCase{"ColonInsideKept", "a:b", "a:b"}, LabelCase{"OnlyMarks", " *: ", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WithoutBrackets, DropsAsidesInBothKindsOfBrackets)
{
    // Nesting is counted: the first ")" closes just the inner pair, and the aside ends at the
    // second. The blanks on either side of it both stay, hence two in the result.
    EXPECT_EQ(WithoutBrackets("Email (we never (ever) share it) now"), "Email  now");
    EXPECT_EQ(WithoutBrackets("邮编（选填）"), "邮编");
    // A closing bracket that nothing opened is ordinary text.
    EXPECT_EQ(WithoutBrackets("a) b"), "a) b");
}

} // namespace
