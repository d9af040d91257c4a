/*
 * Checks NameValueList as a list of name=value lines: finding a value by name regardless of case,
 * putting a value, searching for text within lines, and loading and saving files in UTF-8 or
 * GB18030. Several tests query the list, change it and query again, because lookups have to follow
 * PutValue, LoadFile and Clear and have to survive a load that fails. Saved files are compared
 * byte for byte.
 */
#include "NameValueList.h"

#include "ProfileError.h"
#include "TestFolder.h"
#include "TestLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using morvane::profile::NameValueList;
using morvane::profile::ProfileError;
using morvane::profile::TextEncoding;

namespace {

using Lines = std::vector<std::string>;

std::vector<std::string> LinesOf(const NameValueList& list)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < list.Count(); ++i)
        lines.push_back(list.Line(i));
    return lines;
}

struct LookupCase
{
    const char* name;
    std::vector<std::string> lines;
    std::string lookup;
    // Empty both when the name is missing and when its value is empty; ValueOf does not tell the
    // two apart.
    std::string value;
};

class ValueOfTest : public testing::TestWithParam<LookupCase>
{
};

TEST_P(ValueOfTest, FindsTheFirstMatchingName)
{
    EXPECT_EQ(ListOf(GetParam().lines).ValueOf(GetParam().lookup), GetParam().value);
}

// An empty value still ends the search, so "x=" hides a later "x=5". Blanks are part of the name:
// "a =c" is found by "a " and not by "a". Unlike NameIndex, ValueOf also finds names that begin
// with "/".
INSTANTIATE_TEST_SUITE_P(
    Table, ValueOfTest,
    testing::Values(LookupCase{"FirstOfTwoLower", {"a=1", "A=2"}, "a", "1"},
                    LookupCase{"FirstOfTwoUpper", {"a=1", "A=2"}, "A", "1"},
                    LookupCase{"EmptyValueHidesLaterLine", {"x=", "x=5"}, "x", ""},
                    LookupCase{"ValueKeepsEquals", {"a=b=c"}, "a", "b=c"},
                    LookupCase{"BlankBelongsToName", {"a =c"}, "a", ""},
                    LookupCase{"BlankNameFound", {"a =c"}, "a ", "c"},
                    LookupCase{"EmptyNameFindsLeadingEquals", {"x=1", "=C"}, "", "C"},
                    LookupCase{"EmptyNameFindsNothingElse", {"x=1", "y"}, "", ""},
                    LookupCase{"LineWithoutEqualsHasNoName", {"a", "a=2"}, "a", "2"},
                    LookupCase{"CommentLinesAreOrdinary", {"//n=1"}, "//n", "1"},
                    LookupCase{"UnicodeCaseFolding", {"\xC3\x89mail=1"}, "\xC3\xA9MAIL", "1"},
                    LookupCase{"NoMatch", {"a=1"}, "b", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NameValueList, PutValueReplacesTheFirstMatchInPlaceWithTheCallersName)
{
    NameValueList list = ListOf({"x", "a=1", "A=2"});
    // Matches "a=1" first and rewrites that line as "A=9", name included. The later "A=2" stays,
    // although its name is now spelled the same.
    list.PutValue("A", "9");
    EXPECT_EQ(LinesOf(list), (Lines{"x", "A=9", "A=2"}));
    // No line has this name, so one is added at the end. The blank before the comma belongs to the
    // value and is kept.
    list.PutValue("new", " ,K");
    EXPECT_EQ(LinesOf(list), (Lines{"x", "A=9", "A=2", "new= ,K"}));
    EXPECT_EQ(list.ValueOf("NEW"), " ,K");
}

TEST(NameValueList, FindLineContainingIsCaseSensitiveAndLineBound)
{
    const NameValueList list = ListOf({"EMAIL=L,Mail", "ab", "c", "user_name=L,K"});
    EXPECT_FALSE(list.FindLineContaining("email"));
    EXPECT_EQ(list.FindLineContaining("EMAIL"), 0u);
    EXPECT_EQ(list.FindLineContaining("name"), 3u);
    // Empty text is contained in no line here, unlike with std::string::find, which would report
    // position 0.
    EXPECT_FALSE(list.FindLineContaining(""));
    // "ab" and "c" are neighbouring lines, but a match may not run from one into the next. The
    // search below likewise may not run past the end of the last line.
    EXPECT_FALSE(list.FindLineContaining("ab\nc"));
    EXPECT_FALSE(list.FindLineContaining("user_name=L,K and more"));
}

TEST(NameValueList, FindLineContainingSeesChanges)
{
    NameValueList list = ListOf({"a=1"});
    // Searching once before the change matters: whatever the list derives from its lines for this
    // search has to be renewed by PutValue.
    EXPECT_FALSE(list.FindLineContaining("zz"));
    list.PutValue("zz", "2");
    EXPECT_EQ(list.FindLineContaining("zz"), 1u);
}

// "姓名=张三" and a comment in GBK, the code page of files written on Chinese Windows.
const std::string GbkKeyFile = "/\xD7\xA2\xCA\xCD\r\n\xD0\xD5\xC3\xFB=\xD5\xC5\xC8\xFD\r\n";

TEST(NameValueList, LegacyChineseFileIsReadAsUtf8AndWrittenBackInItsOwnBytes)
{
    TestFolder folder;
    folder.Write("key.txt", GbkKeyFile);
    NameValueList list;
    list.LoadFile(folder.File("key.txt"));
    EXPECT_EQ(list.Encoding(), TextEncoding::Gb18030);
    EXPECT_EQ(list.ValueOf("\xE5\xA7\x93\xE5\x90\x8D"), "\xE5\xBC\xA0\xE4\xB8\x89");

    // The new name arrives as UTF-8 and is written as B5 E7 BB B0, the encoding of the file,
    // behind lines whose bytes are unchanged.
    list.PutValue("\xE7\x94\xB5\xE8\xAF\x9D", " ,tel"); // 电话
    list.SaveFile(folder.File("key.txt"));
    EXPECT_EQ(folder.Read("key.txt"), GbkKeyFile + "\xB5\xE7\xBB\xB0= ,tel\r\n");
}

TEST(NameValueList, ByteOrderMarkDoesNotHideTheFirstName)
{
    TestFolder folder;
    // The literal is split because in "\xBFe" the "e" would count as another hex digit.
    folder.Write("key.txt", "\xEF\xBB\xBF"
                            "email=L,K\r\n");
    NameValueList list;
    list.LoadFile(folder.File("key.txt"));
    EXPECT_TRUE(list.HasByteOrderMark());
    EXPECT_EQ(list.ValueOf("email"), "L,K");
}

// The mark suggests UTF-8, but the Chinese lines behind it are GBK. The mark has to be cut off all
// the same, or the first name would not be "email", and the save has to put it back.
TEST(NameValueList, ByteOrderMarkBeforeLegacyLinesIsStillAMark)
{
    TestFolder folder;
    const std::string file = "\xEF\xBB\xBF"
                             "email=a\r\n" +
                             GbkKeyFile;
    folder.Write("key.txt", file);
    NameValueList list;
    list.LoadFile(folder.File("key.txt"));
    EXPECT_EQ(list.ValueOf("email"), "a");
    EXPECT_EQ(list.ValueOf("\xE5\xA7\x93\xE5\x90\x8D"), "\xE5\xBC\xA0\xE4\xB8\x89");
    list.SaveFile(folder.File("key.txt"));
    EXPECT_EQ(folder.Read("key.txt"), file);
}

// Without a loaded file there is no encoding to carry over, so the text is written as UTF-8 and
// without a byte order mark.
TEST(NameValueList, ListNeverLoadedIsWrittenAsUtf8)
{
    TestFolder folder;
    NameValueList list;
    list.PutValue("\xE5\xA7\x93\xE5\x90\x8D", " ,name");
    list.SaveFile(folder.File("key.txt"));
    EXPECT_EQ(folder.Read("key.txt"), "\xE5\xA7\x93\xE5\x90\x8D= ,name\r\n");
}

TEST(NameValueList, FailedLoadNamesTheFullPathAndKeepsTheList)
{
    TestFolder folder;
    NameValueList list = ListOf({"a=1"});
    try {
        list.LoadFile(folder.File("info.txt"));
        FAIL() << "loading a missing file succeeded";
    } catch (const ProfileError& error) {
        // Callers get the whole path in the message, and its wording is fixed by this comparison.
        EXPECT_EQ(std::string(error.what()),
                  "Cannot open file " + folder.File("info.txt").string());
    }
    EXPECT_EQ(LinesOf(list), Lines{"a=1"});
    // The lookup by name has to work as before too, not just the lines.
    EXPECT_EQ(list.ValueOf("A"), "1");
}

TEST(NameValueList, LoadingAndClearingLeaveNoStaleNames)
{
    TestFolder folder;
    folder.Write("key.txt", "b=2\r\n");
    NameValueList list = ListOf({"a=1"});
    // Searches before the load, so that text or names remembered from the old list would show up
    // in the checks after it.
    EXPECT_EQ(list.FindLineContaining("a=1"), 0u);
    list.LoadFile(folder.File("key.txt"));
    EXPECT_EQ(list.ValueOf("a"), "");
    EXPECT_EQ(list.ValueOf("B"), "2");
    EXPECT_FALSE(list.FindLineContaining("a=1"));
    list.Clear();
    EXPECT_EQ(list.ValueOf("b"), "");
    EXPECT_FALSE(list.FindLineContaining("b=2"));
}

} // namespace
