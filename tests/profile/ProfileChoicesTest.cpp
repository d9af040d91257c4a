/*
 * Checks the two lists of choices made from an information list: the contents for one keyword,
 * with the current content first and its numbered alternatives after it, and the lines that can be
 * offered as keywords.
 */
#include "ProfileChoices.h"
#include "NameValueList.h"

#include "TestLists.h"

#include <gtest/gtest.h>

#include <vector>

using namespace morvane::profile;

namespace {

using Lines = std::vector<std::string>;

struct ContentCase
{
    const char* name;
    Lines infoLines;
    std::string keyword;
    Lines choices;
};

class ContentChoicesTest : public testing::TestWithParam<ContentCase>
{
};

TEST_P(ContentChoicesTest, ListsCurrentContentThenAlternatives)
{
    EXPECT_EQ(LoadContentChoices(ListOf(GetParam().infoLines), GetParam().keyword, "cur"),
              GetParam().choices);
}

// Alternatives are looked up by rising number until one is missing or empty: without K3, K4 is not
// reached. An empty keyword leaves the bare numbers "1" and "2" as the names to look up.
INSTANTIATE_TEST_SUITE_P(
    Table, ContentChoicesTest,
    testing::Values(
        ContentCase{"StopsAtTheGap", {"K=C", "K1=C1", "K2=C2", "K4=C4"}, "K", {"cur", "C1", "C2"}},
        ContentCase{"EmptyAlternativeEndsAtOnce", {"K=C", "K1=", "K2=C2"}, "K", {"cur"}},
        ContentCase{"CaseInsensitive", {"k1=C1"}, "K", {"cur", "C1"}},
        ContentCase{"DuplicateOfCurrentKept", {"K1=cur"}, "K", {"cur", "cur"}},
        ContentCase{"EmptyKeywordLooksUpNumbers", {"1=one", "2=two"}, "", {"cur", "one", "two"}},
        ContentCase{"NoAlternatives", {"K=C"}, "K", {"cur"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContentChoices, OfferAtMostTwoHundredAlternatives)
{
    NameValueList info;
    // Five lines more than the limit, so that the cut shows.
    for (int i = 1; i <= 205; ++i) {
        // Appended piece by piece: "K" + std::to_string(i) draws a false -Wrestrict from GCC 12.
        std::string line = "K";
        line.append(std::to_string(i)).append("=v");
        info.Append(line);
    }
    // 200 alternatives and the current content, which takes a place even when it is empty.
    EXPECT_EQ(LoadContentChoices(info, "K", "").size(), 201u);
}

TEST(KeywordChoices, LeaveOutCommentsAlternativesAndEmptyLines)
{
    // K1 and line2 are left out for the digit at the end of their names; "9" has no equals sign
    // and stays.
    const NameValueList info =
        ListOf({"K=C", "K1=C1", "//note=x", "", "no equals", "=C", "line2=C", "addr=a=b", "9"});
    EXPECT_EQ(LoadKeywordChoices(info), (Lines{"K=C", "no equals", "=C", "addr=a=b", "9"}));
}

} // namespace
