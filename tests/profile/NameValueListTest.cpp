#include "NameValueList.h"

#include "ProfileError.h"
#include "TestFolder.h"
#include "TestLists.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

using morvane::profile::NameValueList;
using morvane::profile::ProfileError;
using morvane::profile::TextEncoding;

namespace {

std::vector<std::string> LinesOf(const NameValueList& list)
{
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < list.Count(); ++i) {
        lines.push_back(list.Line(i));
    }
    return lines;
}

// Loading cuts the file into lines; saving writes every line back with CR LF.
struct LineCase
{
    const char* name;
    std::string file;
    std::vector<std::string> lines;
    std::string saved;
};

class LoadSaveTest : public testing::TestWithParam<LineCase>
{
};

TEST_P(LoadSaveTest, ReadsLinesAndWritesThemWithCrLf)
{
    TestFolder folder;
    folder.Write("key.txt", GetParam().file);
    NameValueList list;
    list.LoadFile(folder.File("key.txt"));
    EXPECT_EQ(LinesOf(list), GetParam().lines);
    list.SaveFile(folder.File("key.txt"));
    EXPECT_EQ(folder.Read("key.txt"), GetParam().saved);
}

using Lines = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Table, LoadSaveTest,
    testing::Values(
        LineCase{"CrLf", "a=1\r\nb=2\r\n", Lines{"a=1", "b=2"}, "a=1\r\nb=2\r\n"},
        LineCase{"LastLineWithoutBreak", "a=1\nb=2", Lines{"a=1", "b=2"}, "a=1\r\nb=2\r\n"},
        LineCase{"MixedBreaks", "a\rb\nc\r\nd", Lines{"a", "b", "c", "d"}, "a\r\nb\r\nc\r\nd\r\n"},
        LineCase{"LfCrIsTwoBreaks", "a\n\rb", Lines{"a", "", "b"}, "a\r\n\r\nb\r\n"},
        LineCase{"BlankLinesKept", "a\r\n\r\n\r\nb\r\n", Lines{"a", "", "", "b"},
                 "a\r\n\r\n\r\nb\r\n"},
        LineCase{"EmptyFile", "", Lines{}, ""}, LineCase{"OnlyABreak", "\r\n", Lines{""}, "\r\n"},
        LineCase{"NulEndsTheText", std::string("a=1\r\nb=2\0c=3\r\n", 14), Lines{"a=1", "b=2"},
                 "a=1\r\nb=2\r\n"},
        LineCase{"NothingTrimmed", " a = 1 \t\r\n", Lines{" a = 1 \t"}, " a = 1 \t\r\n"},
        LineCase{"Utf8Chinese", "\xE5\xA7\x93\xE5\x90\x8D=\xE5\xBC\xA0\xE4\xB8\x89\n",
                 Lines{"\xE5\xA7\x93\xE5\x90\x8D=\xE5\xBC\xA0\xE4\xB8\x89"},
                 "\xE5\xA7\x93\xE5\x90\x8D=\xE5\xBC\xA0\xE4\xB8\x89\r\n"},
        LineCase{"ByteOrderMarkIsKept",
                 "\xEF\xBB\xBF"
                 "a=1\nb=2",
                 Lines{"a=1", "b=2"},
                 "\xEF\xBB\xBF"
                 "a=1\r\nb=2\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LookupCase
{
    const char* name;
    std::vector<std::string> lines;
    std::string lookup;
    std::string value;
};

class ValueOfTest : public testing::TestWithParam<LookupCase>
{
};

TEST_P(ValueOfTest, FindsTheFirstMatchingName)
{
    EXPECT_EQ(ListOf(GetParam().lines).ValueOf(GetParam().lookup), GetParam().value);
}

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
    list.PutValue("A", "9");
    EXPECT_EQ(LinesOf(list), (Lines{"x", "A=9", "A=2"}));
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
    EXPECT_FALSE(list.FindLineContaining(""));
    EXPECT_FALSE(list.FindLineContaining("ab\nc"));
    EXPECT_FALSE(list.FindLineContaining("user_name=L,K and more"));
}

TEST(NameValueList, FindLineContainingSeesChanges)
{
    NameValueList list = ListOf({"a=1"});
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

    list.PutValue("\xE7\x94\xB5\xE8\xAF\x9D", " ,tel"); // 电话
    list.SaveFile(folder.File("key.txt"));
    EXPECT_EQ(folder.Read("key.txt"), GbkKeyFile + "\xB5\xE7\xBB\xB0= ,tel\r\n");
}

TEST(NameValueList, UndecodableBytesSurviveASave)
{
    TestFolder folder;
    const std::string file = "a=\x81\r\nb=\xFF\xFF\r\n";
    folder.Write("key.txt", file);
    NameValueList list;
    list.LoadFile(folder.File("key.txt"));
    list.SaveFile(folder.File("key.txt"));
    EXPECT_EQ(folder.Read("key.txt"), file);
}

TEST(NameValueList, ByteOrderMarkDoesNotHideTheFirstName)
{
    TestFolder folder;
    folder.Write("key.txt", "\xEF\xBB\xBF"
                            "email=L,K\r\n");
    NameValueList list;
    list.LoadFile(folder.File("key.txt"));
    EXPECT_TRUE(list.HasByteOrderMark());
    EXPECT_EQ(list.ValueOf("email"), "L,K");
}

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
        EXPECT_EQ(std::string(error.what()),
                  "Cannot open file " + folder.File("info.txt").string());
    }
    EXPECT_EQ(LinesOf(list), Lines{"a=1"});
}

TEST(NameValueList, OnlyRegularFilesAreRead)
{
    TestFolder folder;
    ASSERT_EQ(::mkfifo(folder.File("key.txt").c_str(), 0600), 0);
    NameValueList list;
    // A FIFO without a writer would block a plain read for ever.
    EXPECT_THROW(list.LoadFile(folder.File("key.txt")), ProfileError);
    EXPECT_THROW(list.LoadFile(folder.Path()), ProfileError);
}

} // namespace
