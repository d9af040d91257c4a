/*
 * Checks that NameIndex finds the first line of a name in a list, ignoring case beyond ASCII as
 * well. The index keeps its own sequence of named lines, each with its place in the list, its name
 * and its value, and a lookup answers with a position in that sequence. The tests therefore
 * translate positions back to list lines before comparing.
 */
#include "NameIndex.h"
#include "NameValueList.h"

#include "TestLists.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using morvane::profile::NameIndex;

namespace {

struct IndexCase
{
    const char* name;
    std::vector<std::string> lines;
    std::string lookup;
    std::optional<std::size_t> line; // in the list, from 0
};

class NameIndexTest : public testing::TestWithParam<IndexCase>
{
};

TEST_P(NameIndexTest, FindsTheFirstLineOfTheName)
{
    const auto list = ListOf(GetParam().lines);
    const NameIndex index(list);
    // A position in Lines(), not in the list, because lines without a name are left out. With "a"
    // and "b=1", the entry for "b" is 0 but its line is 1.
    const auto first = index.First(GetParam().lookup);
    std::optional<std::size_t> line;
    if (first)
        line = index.Lines().at(*first).index;
    EXPECT_EQ(line, GetParam().line);
}

// The Kelvin sign folds to "k", so ASCII and non-ASCII names can be equal and the earlier line has
// to win in either direction. A lookup that is not valid UTF-8 still ignores ASCII case but
// matches only names with the same invalid byte.
INSTANTIATE_TEST_SUITE_P(
    Table, NameIndexTest,
    testing::Values(
        IndexCase{"Ascii", {"x=0", "Email=1"}, "eMAIL", 1},
        IndexCase{"NonAscii", {"\xC3\x89mail=1"}, "\xC3\xA9MAIL", 0},
        IndexCase{"AsciiNameFoundByNonAsciiLookup", {"k=1"}, "\xE2\x84\xAA", 0}, // Kelvin sign
        IndexCase{"NonAsciiNameFoundByAsciiLookup", {"\xE2\x84\xAA=1"}, "K", 0},
        IndexCase{"Chinese", {"\xE5\xA7\x93\xE5\x90\x8D=1"}, "\xE5\xA7\x93\xE5\x90\x8D", 0},
        IndexCase{"OtherChinese", {"\xE5\xA7\x93\xE5\x90\x8D=1"}, "\xE5\xA7\x93", std::nullopt},
        IndexCase{"SamePlaceholderKeyButDifferent", {"\xC3\xA9=1"}, "a", std::nullopt},
        IndexCase{"FirstLineWins", {"a=1", "A=2"}, "A", 0},
        IndexCase{"FirstLineWinsAcrossScripts", {"\xE2\x84\xAA=1", "k=2"}, "K", 0},
        IndexCase{
            "FirstLineWinsAcrossScriptsReversed", {"k=1", "\xE2\x84\xAA=2"}, "\xE2\x84\xAA", 0},
        IndexCase{"EmptyValueCounts", {"a=", "a=2"}, "a", 0},
        IndexCase{"EmptyName", {"x=1", "=2"}, "", 1},
        IndexCase{"InvalidUtf8Name", {"x=0", "a\xFF=1"}, "A\xFF", 1},
        IndexCase{"InvalidUtf8NameIsNoOtherName", {"a\xFF=1"}, "a", std::nullopt},
        IndexCase{"InvalidUtf8LookupFindsOnlyInvalidNames", {"b=1", "B\xFF=2"}, "b\xFF", 1},
        IndexCase{"CommentLinesNotIndexed", {"/a=1", "/A=2"}, "/a", std::nullopt},
        IndexCase{"LinesWithoutEqualsNotIndexed", {"a", "b=1"}, "a", std::nullopt},
        IndexCase{"NoMatch", {"a=1"}, "b", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The name ends at the first "=", so "a=b=c" gives "a" and "b=c". A bare "=" counts as an empty
// name with an empty value.
TEST(NameIndex, ListsTheNamedLinesWithNameAndValue)
{
    const auto list = ListOf({"/c=1", "a=b=c", "plain", "=", "d="});
    const NameIndex index(list);
    std::vector<std::string> seen;
    for (const auto& line : index.Lines()) {
        seen.push_back(std::to_string(line.index) + ":" + std::string(line.name) + "|" +
                       std::string(line.value));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1:a|b=c", "3:|", "4:d|"}));
}

} // namespace
