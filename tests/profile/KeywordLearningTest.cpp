#include "KeywordLearning.h"
#include "FieldProposer.h"
#include "NameValueList.h"
#include "ProfileError.h"

#include "BoxCases.h"
#include "TestFolder.h"
#include "TestLists.h"

#include <gtest/gtest.h>

#include <vector>

using namespace morvane::profile;

namespace {

using morvane::test::ShippedTables;

using Lines = std::vector<std::string>;

struct LearnCase
{
    const char* name;
    Lines keyLines;
    // Filled by position: name, label, keyword, id, and whether the row was changed by hand. A row
    // with a label is skipped unless that last flag is set.
    std::vector<LearningRow> rows;
    // The exact bytes of key.txt, with CRLF after every line. A learned line has a blank where the
    // label would be, as in "Tel_2= ,tel".
    std::string savedFile;
    std::size_t learned = 0;
};

class LearnKeywordsTest : public testing::TestWithParam<LearnCase>
{
};

TEST_P(LearnKeywordsTest, WritesLearnedRowsAndSaves)
{
    TestFolder folder;
    NameValueList keys = ListOf(GetParam().keyLines);
    EXPECT_EQ(LearnKeywords(GetParam().rows, keys, folder.Path()), GetParam().learned);
    EXPECT_EQ(folder.Read("key.txt"), GetParam().savedFile);
}

// Names that would not read back as themselves are refused. "username=证件" would be stored as
// "username=证件= ,idcard", and since a line is split at its first "=", it would come back as an
// entry for "username". A line break would likewise smuggle in a second line, here one for
// "email". The other rows of the same call are still learned, which is why "ok" follows such
// names.
INSTANTIATE_TEST_SUITE_P(
    Table, LearnKeywordsTest,
    testing::Values(
        LearnCase{"AppendsNameAsOnThePage",
                  {"a=L,K"},
                  {{"Tel_2", "", "tel"}},
                  "a=L,K\r\nTel_2= ,tel\r\n",
                  1},
        LearnCase{"ReplacesInPlace",
                  {"tel_2=old,x", "b=1"},
                  {{"Tel_2", "", "tel"}},
                  "Tel_2= ,tel\r\nb=1\r\n",
                  1},
        LearnCase{"RowWithLabelNotLearned", {}, {{"f", "Label", "K"}}, ""},
        // A keyword changed by hand replaces a wrong proposal for good.
        LearnCase{"RowWithLabelChangedByHand",
                  {"a=1", "f=Label,old"},
                  {{"f", "Label", "K", "", true}},
                  "a=1\r\nf= ,K\r\n",
                  1},
        LearnCase{"RowWithoutNameUnderItsId",
                  {},
                  {{"", "", "K", "user-mail"}, {"name", "", "M", "ignored-id"}},
                  "user-mail= ,K\r\nname= ,M\r\n",
                  2},
        LearnCase{"RowChangedByHandWithoutKeywordNotLearned", {}, {{"f", "L", "", "", true}}, ""},
        LearnCase{"RowWithoutKeywordNotLearned", {}, {{"f", "", ""}}, ""},
        LearnCase{"RowsInOrder", {}, {{"b", "", "K"}, {"a", "", "M"}}, "b= ,K\r\na= ,M\r\n", 2},
        LearnCase{"EmptyNameReplacesLeadingEquals",
                  {"x=1", "=old"},
                  {{"", "", "K"}},
                  "x=1\r\n= ,K\r\n",
                  1},
        LearnCase{"SavedAlsoWhenNothingLearned", {"a=1"}, {}, "a=1\r\n"},
        LearnCase{"NameWithLineBreakNotLearned",
                  {"a=1"},
                  {{"x\r\nemail=evil,phone", "", "K"}, {"y\n", "", "K"}, {"ok", "", "K"}},
                  "a=1\r\nok= ,K\r\n",
                  1},
        LearnCase{"NameWithEqualsNotLearned",
                  {"a=1"},
                  {{"username=\xE8\xAF\x81\xE4\xBB\xB6", "", "idcard"}, // username=证件
                   {"=x", "", "K"},
                   {"x=", "", "K"},
                   {"ok", "", "K"}},
                  "a=1\r\nok= ,K\r\n",
                  1},
        LearnCase{"NameStartingWithSlashNotLearned",
                  {},
                  {{"/x", "", "K"}, {"/", "", "K"}, {"a/b", "", "K"}},
                  "a/b= ,K\r\n",
                  1},
        LearnCase{"NameWithNulNotLearned",
                  {},
                  {{std::string("x\0y", 3), "", "K"}, {"ok", "", "K"}},
                  "ok= ,K\r\n",
                  1}),
    [](const auto& info) { return std::string(info.param.name); });

// A key.txt with a NUL in line 2, and one that a Windows editor saved as "Unicode" (UTF-16 with a
// byte order mark): every line is read, and learning writes every line back, in the file's
// encoding, with the learned one added.
struct FileCase
{
    const char* name;
    std::string file;
    std::string saved;
};

class LearnIntoFileTest : public testing::TestWithParam<FileCase>
{
};

TEST_P(LearnIntoFileTest, KeepsEveryLine)
{
    TestFolder folder;
    folder.Write("key.txt", GetParam().file);
    NameValueList keys;
    keys.LoadFile(folder.File("key.txt"));
    EXPECT_EQ(keys.ValueOf("fax"), "传真,fax");
    EXPECT_EQ(LearnKeywords({{"tel", "", "phone"}}, keys, folder.Path()), 1u);
    EXPECT_EQ(folder.Read("key.txt"), GetParam().saved);
}

std::string Utf16WithMark(std::string_view text)
{
    return "\xFF\xFE" + EncodeFromUtf8(text, TextEncoding::Utf16Le);
}

const std::string NulKeys("email=邮箱,email\r\nphone=电话,\0phone\r\nfax=传真,fax\r\n", 57);
constexpr std::string_view Utf16Keys = "email=邮箱,email\r\nfax=传真,fax\r\n";

INSTANTIATE_TEST_SUITE_P(
    Table, LearnIntoFileTest,
    testing::Values(FileCase{"NulInLineTwo", NulKeys, NulKeys + "tel= ,phone\r\n"},
                    FileCase{"Utf16WithByteOrderMark", Utf16WithMark(Utf16Keys),
                             Utf16WithMark(std::string(Utf16Keys) + "tel= ,phone\r\n")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LearnKeywords, PressingAgainRewritesTheSameLine)
{
    TestFolder folder;
    NameValueList keys;
    const std::vector<LearningRow> rows{{"Tel_2", "", "tel"}};
    LearnKeywords(rows, keys, folder.Path());
    // The second time the line reads so already, and still counts as learned.
    EXPECT_EQ(LearnKeywords(rows, keys, folder.Path()), 1u);
    EXPECT_EQ(folder.Read("key.txt"), "Tel_2= ,tel\r\n");
}

// In a GB18030 file an undecodable byte reads as U+FFFD; the line keeps its bytes as long as it is
// not rewritten.
TEST(LearnKeywords, TheSameLineAgainKeepsItsBytes)
{
    TestFolder folder;
    const std::string file = "/\xD7\xA2\xCA\xCD\r\nTel_2= ,tel\x81\r\n"; // "/注释" in GBK
    folder.Write("key.txt", file);
    NameValueList keys;
    keys.LoadFile(folder.File("key.txt"));
    // The lone byte 0x81 was read as U+FFFD, which in UTF-8 is EF BF BD, so this keyword equals
    // the one in memory. The line therefore counts as unchanged and its bytes go back as they
    // were; a rewrite would have lost the 0x81.
    LearnKeywords({{"Tel_2", "", "tel\xEF\xBF\xBD"}}, keys, folder.Path());
    EXPECT_EQ(folder.Read("key.txt"), file);
}

// What the person corrected by hand comes first at the next fill, for a field with a name and for
// one without.
TEST(LearnKeywords, TheNextFillProposesTheCorrection)
{
    TestFolder folder;
    NameValueList keys = ListOf({"email=邮箱,email", "name=姓名,realname"});
    const NameValueList info = ListOf({"email=li@example.com", "username=liming", "realname=李明"});
    const FieldFacts named{"name", "user", "text", {}, "用户名"};
    const FieldFacts unnamed{{}, "login-box", "text", {}, "Email"};
    ASSERT_EQ(FieldProposer(keys, ShippedTables()).Propose(named, info)->match.keyword, "realname");
    ASSERT_EQ(FieldProposer(keys, ShippedTables()).Propose(unnamed, info)->match.keyword, "email");

    EXPECT_EQ(LearnKeywords({{"name", "姓名", "username", "user", true},
                             {"", "邮箱", "username", "login-box", true}},
                            keys, folder.Path()),
              2u);
    NameValueList reloaded;
    reloaded.LoadFile(folder.File("key.txt"));
    for (const FieldFacts& field : {named, unnamed}) {
        const auto proposal = FieldProposer(reloaded, ShippedTables()).Propose(field, info);
        ASSERT_TRUE(proposal.has_value());
        EXPECT_EQ(proposal->match.keyword, "username");
        EXPECT_EQ(proposal->match.content, "liming");
    }
}

TEST(LearnKeywords, FailedSaveKeepsTheNewLinesInMemory)
{
    TestFolder folder;
    NameValueList keys;
    // The subfolder does not exist, so the save throws; the entry was put into the list before
    // that and stays there.
    EXPECT_THROW(LearnKeywords({{"f", "", "K"}}, keys, folder.Path() / "missing"), ProfileError);
    EXPECT_EQ(keys.ValueOf("f"), " ,K");
}

// Two fill dialogs that loaded key.txt learn in turn: every keyword either learned is kept, and
// each list finds what the other learned once it has saved.
TEST(LearnKeywords, TwoLearnersKeepEachOthersKeywords)
{
    TestFolder folder;
    folder.Write("key.txt", "a=L,K\r\n");
    NameValueList first;
    NameValueList second;
    first.LoadFile(folder.File("key.txt"));
    // Both lists are loaded before either learns, so each soon holds an outdated copy. At i = 1
    // the second list has not seen "field0", and simply writing out its own lines would drop that
    // entry from the file.
    second.LoadFile(folder.File("key.txt"));
    for (int i = 0; i < 10; ++i) {
        const std::string name = std::string("field").append(std::to_string(i));
        LearnKeywords({{name, "", std::string("k").append(std::to_string(i))}},
                      i % 2 == 0 ? first : second, folder.Path());
    }
    NameValueList saved;
    saved.LoadFile(folder.File("key.txt"));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(saved.ValueOf(std::string("field").append(std::to_string(i))),
                  std::string(" ,k").append(std::to_string(i)))
            << i;
    EXPECT_EQ(saved.ValueOf("a"), "L,K");
    // "field8" was learned by the first list, and the second took it over when it saved "field9".
    // The first has not saved since, so it is not asked about "field9".
    EXPECT_EQ(second.ValueOf("field8"), " ,k8");
}

} // namespace
