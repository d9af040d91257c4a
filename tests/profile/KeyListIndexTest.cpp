/*
 * Checks an index built over a key list in its two uses: finding a value by exact name, where it
 * must agree with the list's own lookup, and finding a key line whose label occurs inside a longer
 * label. Both parameterised tests build a list from the lines of a case, put an index over it and
 * compare one answer, so the order of the lines in a case is part of its input.
 */
#include "KeyListIndex.h"
#include "NameValueList.h"

#include "TestLists.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using morvane::profile::KeyListIndex;

namespace {

struct IndexLookupCase
{
    const char* name;
    std::vector<std::string> lines;
    std::string lookup;
    // Empty both for a missing name and for a line with an empty value. In {"x=", "x=5"} the first
    // line wins, so the answer is "" and not "5".
    std::string value;
};

class KeyListIndexValueTest : public testing::TestWithParam<IndexLookupCase>
{
};

// The index answers exactly as the list's own lookup does.
TEST_P(KeyListIndexValueTest, FindsWhatValueOfFinds)
{
    const auto list = ListOf(GetParam().lines);
    const KeyListIndex index(list);
    EXPECT_EQ(list.ValueOf(GetParam().lookup), GetParam().value);
    EXPECT_EQ(index.ValueOf(GetParam().lookup), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyListIndexValueTest,
    testing::Values(IndexLookupCase{"FirstOfTwo", {"a=1", "A=2"}, "A", "1"},
                    IndexLookupCase{"EmptyValueHidesLaterLine", {"x=", "x=5"}, "x", ""},
                    IndexLookupCase{"ValueKeepsEquals", {"a=b=c"}, "a", "b=c"},
                    IndexLookupCase{"BlankBelongsToName", {"a =c"}, "a", ""},
                    IndexLookupCase{"EmptyName", {"x=1", "=C"}, "", "C"},
                    IndexLookupCase{"LineWithoutEquals", {"a", "a=2"}, "a", "2"},
                    IndexLookupCase{"CommentLinesAreOrdinary", {"//n=1"}, "//n", "1"},
                    IndexLookupCase{"UnicodeCaseFolding", {"\xC3\x89mail=1"}, "\xC3\xA9MAIL", "1"},
                    IndexLookupCase{"KelvinSignIsK", {"\u212A=1"}, "k", "1"},
                    IndexLookupCase{"Chinese", {"邮箱=L,email"}, "邮箱", "L,email"},
                    IndexLookupCase{"NoMatch", {"a=1"}, "b", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct WithinCase
{
    const char* name;
    std::vector<std::string> lines;
    std::string text;
    // Counted from 0 over the lines of the case; empty when no label may be found.
    std::optional<std::size_t> line;
    std::string found;
};

class LineNamedWithinTest : public testing::TestWithParam<WithinCase>
{
};

TEST_P(LineNamedWithinTest, TakesWhatEndsLastThenTheLongest)
{
    const auto list = ListOf(GetParam().lines);
    // The index is a temporary that is gone after this statement, so the result must not refer to
    // anything the index itself owns. The list lives on to the end of the test.
    const auto within = KeyListIndex(list).LineNamedWithin(GetParam().text);
    ASSERT_EQ(within.has_value(), GetParam().line.has_value());
    if (within) {
        EXPECT_EQ(within->index, *GetParam().line);
        EXPECT_EQ(within->text, GetParam().found);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineNamedWithinTest,
    testing::Values(
        WithinCase{"LabelInside", {"email=电子邮箱,email"}, "电子邮箱：", 0, "电子邮箱"},
        WithinCase{
            "EndsLast", {"contact=联系人,realname", "tel=电话,phone"}, "紧急联系人电话", 1, "电话"},
        WithinCase{"LongestOfThoseEndingTogether",
                   {"addr=地址,address", "邮箱地址=邮箱,email"},
                   "请输入邮箱地址",
                   1,
                   "邮箱地址"},
        WithinCase{"FirstLineOfAShared", {"a=电话,phone", "b=电话,mobile"}, "联系电话", 0, "电话"},
        WithinCase{"AsciiLabelInLowerCase", {"qq=QQ号码,qq"}, "qq号码", 0, "qq号码"},
        // A one-character label would be found in far too many labels.
        WithinCase{"SingleCharacterLabel", {"first=名,firstname"}, "店铺名称", {}, ""},
        WithinCase{"AsciiNameIsNoLabel", {"name=姓名,realname"}, "username", {}, ""},
        WithinCase{"CommentLine", {"/ 备注=备注,remark"}, "订单备注", {}, ""},
        WithinCase{"EmptyValue", {"备注="}, "订单备注", {}, ""},
        WithinCase{"Nothing", {"email=电子邮件,email"}, "地址", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
