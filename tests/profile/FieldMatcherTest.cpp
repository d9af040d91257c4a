/*
 * Checks the lookup that leads from a form field's name to the content to fill in. A key line has
 * the shape "name=label,keyword", and the keyword is then looked up in the info list. MatchField
 * tries exact names first and then searches for the name inside whole key lines, each with weaker
 * forms of the name. Separate tables cover LongestNamePart, which supplies the weakest form, and
 * MatchFieldScanningAtLeast, which runs the same cascade but limits how short a searched text may
 * be.
 */
#include "FieldMatcher.h"

#include "NameValueList.h"

#include "TestLists.h"

#include <gtest/gtest.h>

#include <vector>

using morvane::profile::LongestNamePart;
using morvane::profile::MatchField;
using morvane::profile::NameValueList;

namespace {

// One call of the cascade. When found is false, the three expected texts are not compared, so
// those cases leave them empty.
struct MatchCase
{
    const char* name;
    std::vector<std::string> keyLines;
    std::string fieldName;
    bool found;
    std::string label;
    std::string keyword;
    std::string content = {};
};

class MatchFieldTest : public testing::TestWithParam<MatchCase>
{
};

TEST_P(MatchFieldTest, RunsTheCascade)
{
    const MatchCase& c = GetParam();
    // The blank in " K" and the doubled "=" are there on purpose. A keyword with a leading blank
    // must find its own entry and not that of "K", and "name==N" must split at the first "=",
    // which leaves "=N" as content.
    const NameValueList info = ListOf({"K=C", "Mail=M", " K=blank", "name==N"});
    const auto match = MatchField(c.fieldName, ListOf(c.keyLines), info);
    // Stops here on a mismatch, so that match is not read when it holds nothing.
    ASSERT_EQ(match.has_value(), c.found);
    if (match) {
        EXPECT_EQ(match->label, c.label);
        EXPECT_EQ(match->keyword, c.keyword);
        EXPECT_EQ(match->content, c.content);
    }
}

using Key = std::vector<std::string>;

// Exact lookup ignores case and gives the bare label. A scan finds the name anywhere in a line and
// gives all text before the comma, such as "user_name=L". The name is lowered before a scan but
// the line is not, so "email" misses "x=EMAIL,K". For "contact_Phone_1" the digits go first,
// leaving "contact_phone_", and then its longest piece "contact" is tried. A name of digits only
// becomes empty: it can match a line that starts with "=", but it is not scanned for. An entry
// with an empty value counts as missing, so "name=" is met again by the scan, where a line without
// a comma becomes the keyword.
INSTANTIATE_TEST_SUITE_P(
    Table, MatchFieldTest,
    testing::Values(
        MatchCase{"ExactLookup", Key{"email=L,K"}, "Email", true, "L", "K", "C"},
        MatchCase{"ExactLookupUpperCaseField", Key{"email=L,K"}, "EMAIL", true, "L", "K", "C"},
        MatchCase{"ExactLookupUpperCaseKey", Key{"EMAIL=L,Mail"}, "email", true, "L", "Mail", "M"},
        MatchCase{"DigitsRemoved", Key{"phone=L,K"}, "phone2", true, "L", "K", "C"},
        MatchCase{"DigitsRemovedInside", Key{"addrline=L,K"}, "addr2line", true, "L", "K", "C"},
        MatchCase{"ScanGivesWholeLineAsLabel", Key{"x=1", "user_name=L,K"}, "name", true,
                  "user_name=L", "K", "C"},
        MatchCase{"ScanIsCaseSensitive", Key{"x=EMAIL,K"}, "email", false, "", ""},
        MatchCase{"ScanWithDigitsRemoved", Key{"a=contact_phone_,K"}, "contact_Phone_1", true,
                  "a=contact_phone_", "K", "C"},
        MatchCase{"LongestPieceLookup", Key{"contact=L,K"}, "contact_Phone_1", true, "L", "K", "C"},
        MatchCase{"LongestPieceScan", Key{"x=y", "my_contact=L,K"}, "contact_Phone_1", true,
                  "my_contact=L", "K", "C"},
        MatchCase{"ShortNameTakesFirstLineHoldingIt", Key{"a=valid,K", "b=L,K"}, "id", true,
                  "a=valid", "K", "C"},
        MatchCase{"ScanHitWithoutComma", Key{"//about id"}, "id1", true, "", "//about id"},
        MatchCase{"EmptyLabel", Key{"f=,K"}, "f", true, "", "K", "C"},
        MatchCase{"LearnedEntry", Key{"f= ,K"}, "f", true, " ", "K", "C"},
        MatchCase{"OnlyDigits", Key{"a=1,K"}, "123", false, "", ""},
        MatchCase{"OnlyDigitsFindsLeadingEquals", Key{"=L,K"}, "123", true, "L", "K", "C"},
        MatchCase{"DigitsAroundSeparator", Key{"a=L,K", "b_c=M,K"}, "1_2", true, "b_c=M", "K", "C"},
        MatchCase{"OnlySeparators", Key{"a_b=L,K"}, "__", false, "", ""},
        MatchCase{"SeparatorSequenceInKeyFile", Key{"a__b=L,K"}, "__", true, "a__b=L", "K", "C"},
        MatchCase{"EmptyValueGoesOnToScan", Key{"name=", "name=L,K"}, "name", true, "",
                  "name=", ""},
        MatchCase{"BlankAfterComma", Key{"f=L, K"}, "f", true, "L", " K", "blank"},
        MatchCase{"KeywordMissingFromInfo", Key{"f=L,Nope"}, "f", true, "L", "Nope", ""},
        MatchCase{"ContentWithEquals", Key{"f=L,name"}, "f", true, "L", "name", "=N"},
        MatchCase{"NoEntry", Key{"a=L,K"}, "zip", false, "", ""},
        MatchCase{"EmptyFieldName", Key{"a=L,K"}, "", false, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct PartCase
{
    const char* name;
    std::string input;
    std::string part;
};

// Pins down the choice of the piece on its own, since in the cascade a wrong piece would often
// just look like a missing entry.
class LongestNamePartTest : public testing::TestWithParam<PartCase>
{
};

TEST_P(LongestNamePartTest, TakesTheFirstLongestPiece)
{
    EXPECT_EQ(LongestNamePart(GetParam().input), GetParam().part);
}

// Underscore, hyphen and line breaks separate, and empty pieces don't count. On equal length the
// first piece wins: "ab-cd" gives "ab". A text of separators only gives an empty piece.
INSTANTIATE_TEST_SUITE_P(Table, LongestNamePartTest,
                         testing::Values(PartCase{"EqualLengthsFirstWins", "ab-cd", "ab"},
                                         PartCase{"EmptyPiecesSkipped", "_x__yz-", "yz"},
                                         PartCase{"OnlySeparators", "__", ""},
                                         PartCase{"Empty", "", ""},
                                         PartCase{"NoSeparator", "email", "email"},
                                         PartCase{"LineBreaksSeparate", "ab\ncde\rf", "cde"},
                                         PartCase{"Longest", "contact_phone_", "contact"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

struct ScanLengthCase
{
    const char* name;
    std::vector<std::string> keyLines;
    std::string fieldName;
    // The least length a text must have to be searched for inside key lines. It does not limit
    // exact lookups.
    std::size_t shortestScan;
    bool found;
};

class ShortestScanTest : public testing::TestWithParam<ScanLengthCase>
{
};

TEST_P(ShortestScanTest, ScansOnlyLongEnoughTexts)
{
    const ScanLengthCase& c = GetParam();
    const auto match = morvane::profile::MatchFieldScanningAtLeast(c.fieldName, ListOf(c.keyLines),
                                                                   ListOf({"K=C"}), c.shortestScan);
    EXPECT_EQ(match.has_value(), c.found);
}

// The limit is inclusive and holds for each text that is scanned: "leph" has just the 4 characters
// asked for and is found in "telephone". In "el-xy" the whole name is long enough but is in no
// line, and its longest piece "el" is too short to be tried in "tel". "EL2" still matches with a
// limit of 4, because without its digit it equals the key "el".
INSTANTIATE_TEST_SUITE_P(
    Table, ShortestScanTest,
    testing::Values(ScanLengthCase{"ShortNameNotScanned", {"tel=L,K"}, "el", 4, false},
                    ScanLengthCase{"ShortNameScannedByMatchFieldRule", {"tel=L,K"}, "el", 1, true},
                    ScanLengthCase{"LongEnoughName", {"telephone=L,K"}, "leph", 4, true},
                    ScanLengthCase{"ShortPieceNotScanned", {"tel=L,K"}, "el-xy", 4, false},
                    ScanLengthCase{"LongEnoughPiece", {"telephone=L,K"}, "x-leph", 4, true},
                    ScanLengthCase{"ExactLookupsStay", {"el=L,K"}, "EL2", 4, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
