#include "LineMerge.h"

#include "NamedCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using morvane::profile::MergedLine;
using morvane::profile::MergeLines;
using morvane::profile::PairLines;
using morvane::test::CaseName;
using morvane::test::NamedCase;

namespace {

using Lines = std::vector<std::string>;

std::vector<std::string_view> Views(const Lines& lines)
{
    return {lines.begin(), lines.end()};
}

// The lines a merge gives, taken from the side each comes from.
Lines Merged(const Lines& base, const Lines& ours, const Lines& theirs)
{
    Lines result;
    for (const MergedLine& line : MergeLines(Views(base), Views(ours), Views(theirs)))
        result.push_back(line.side == MergedLine::Side::Ours ? ours[line.index]
                                                             : theirs[line.index]);
    return result;
}

struct MergeCase : NamedCase
{
    Lines base;
    Lines ours;
    Lines theirs;
    Lines merged;
};

class MergeLinesTest : public testing::TestWithParam<MergeCase>
{
};

TEST_P(MergeLinesTest, KeepsTheChangesOfBothSides)
{
    const MergeCase& c = GetParam();
    EXPECT_EQ(Merged(c.base, c.ours, c.theirs), c.merged);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MergeLinesTest,
    testing::Values(
        MergeCase{{"NothingChanged"}, {"a", "b"}, {"a", "b"}, {"a", "b"}, {"a", "b"}},
        MergeCase{{"OnlyOursChanged"}, {"a", "b"}, {"a", "x", "b"}, {"a", "b"}, {"a", "x", "b"}},
        MergeCase{{"OnlyTheirsChanged"}, {"a", "b"}, {"a", "b"}, {"a", "b", "t"}, {"a", "b", "t"}},
        // Two instances adding favourites: both appended, in the order they were saved.
        MergeCase{
            {"BothAppended"}, {"f1"}, {"f1", "o1", "o2"}, {"f1", "t1"}, {"f1", "t1", "o1", "o2"}},
        MergeCase{{"BothAppendedToNothing"}, {}, {"o"}, {"t"}, {"t", "o"}},
        MergeCase{{"BothAppendedTheSame"}, {"a"}, {"a", "x", "o"}, {"a", "x"}, {"a", "x", "o"}},
        // Two address histories: each window's new addresses at the top, the closing one's first.
        MergeCase{{"BothInsertedAtTheTop"},
                  {"h1", "h2"},
                  {"o1", "h1", "h2"},
                  {"t1", "t2", "h1", "h2"},
                  {"o1", "t1", "t2", "h1", "h2"}},
        // Two learners: each replaced one line and appended others. Changes that touch (c=3 and
        // o=1 both follow b=1) make one region, where the caller's lines come first.
        MergeCase{{"ReplacementsOfDifferentLines"},
                  {"a=1", "b=1", "c=1", "d=1"},
                  {"a=2", "b=1", "c=1", "d=1", "o=1"},
                  {"a=1", "b=1", "c=3", "d=1", "t=1"},
                  {"a=2", "b=1", "c=3", "d=1", "t=1", "o=1"}},
        MergeCase{{"TouchingChanges"},
                  {"a=1", "b=1", "c=1"},
                  {"a=2", "b=1", "c=1", "o=1"},
                  {"a=1", "b=1", "c=3", "t=1"},
                  {"a=2", "b=1", "o=1", "c=3", "t=1"}},
        // Both replaced the same line: the caller's line comes first, so that it is the one found.
        MergeCase{{"ReplacementsOfTheSameLine"},
                  {"a=1", "x=1", "b=1"},
                  {"a=1", "x=ours", "b=1"},
                  {"a=1", "x=theirs", "b=1"},
                  {"a=1", "x=ours", "x=theirs", "b=1"}},
        MergeCase{{"TheirRemovalStays"},
                  {"a", "b", "c"},
                  {"a", "b", "c", "o"},
                  {"a", "c"},
                  {"a", "c", "o"}},
        MergeCase{{"OurRemovalStays"},
                  {"a", "b", "c"},
                  {"a", "c"},
                  {"a", "b", "c", "t"},
                  {"a", "c", "t"}},
        // The file was deleted: only what the caller added is left.
        MergeCase{{"FileEmptied"}, {"a", "b"}, {"a", "b", "o"}, {}, {"o"}},
        MergeCase{{"BothChangedTheSameLinesAndTheirsDroppedOne"},
                  {"a", "b", "c"},
                  {"a", "b2", "c"},
                  {"c2", "c"},
                  {"b2", "c2", "c"}},
        MergeCase{{"RepeatedLinesKept"},
                  {"x", "x"},
                  {"x", "x", "o"},
                  {"t", "x", "x"},
                  {"t", "x", "x", "o"}}),
    CaseName());

// Strings are appended rather than added: GCC 12 at -O3 warns falsely (-Wrestrict) on "b" + string.

// Lists far longer than the difference limit, with a difference in the middle on each side.
TEST(MergeLines, LongListsWithFewChanges)
{
    Lines base;
    for (int i = 0; i < 20000; ++i)
        base.push_back(std::string("line").append(std::to_string(i)));
    Lines ours = base;
    ours.insert(ours.begin() + 5000, "ours");
    Lines theirs = base;
    theirs.erase(theirs.begin() + 15000);
    theirs.push_back("theirs");

    Lines expected = base;
    expected.erase(expected.begin() + 15000);
    expected.insert(expected.begin() + 5000, "ours");
    expected.push_back("theirs");
    EXPECT_EQ(Merged(base, ours, theirs), expected);
}

TEST(PairLines, PairsALongestCommonSubsequence)
{
    const Lines a{"a", "b", "c", "a", "b", "b", "a"};
    const Lines b{"c", "b", "a", "b", "a", "c"};
    const std::vector<std::size_t> pairs = PairLines(Views(a), Views(b));
    std::size_t paired = 0;
    std::size_t last = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (pairs[i] == std::string::npos)
            continue;
        EXPECT_EQ(a[i], b[pairs[i]]);
        EXPECT_TRUE(paired == 0 || pairs[i] > last);
        last = pairs[i];
        ++paired;
    }
    EXPECT_EQ(paired, 4u);
}

// Lists that differ everywhere are merged without the time and memory of a full comparison.
TEST(MergeLines, CompletelyDifferentLongLists)
{
    Lines base;
    Lines theirs;
    for (int i = 0; i < 5000; ++i) {
        base.push_back(std::string("b").append(std::to_string(i)));
        theirs.push_back(std::string("t").append(std::to_string(i)));
    }
    Lines ours = base;
    ours.push_back("o");
    const Lines merged = Merged(base, ours, theirs);
    ASSERT_EQ(merged.size(), theirs.size() + 1);
    EXPECT_EQ(merged.front(), "o");
}

} // namespace
