#include "ProfileChoices.h"
#include "KeywordLearning.h"
#include "NameValueList.h"
#include "ProfileError.h"
#include "ProfileFolder.h"

#include "TestFolder.h"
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
    for (int i = 1; i <= 205; ++i) {
        info.Append("K" + std::to_string(i) + "=v");
    }
    EXPECT_EQ(LoadContentChoices(info, "K", "").size(), 201u);
}

TEST(KeywordChoices, LeaveOutCommentsAlternativesAndEmptyLines)
{
    const NameValueList info =
        ListOf({"K=C", "K1=C1", "//note=x", "", "no equals", "=C", "line2=C", "addr=a=b", "9"});
    EXPECT_EQ(LoadKeywordChoices(info), (Lines{"K=C", "no equals", "=C", "addr=a=b", "9"}));
}

struct LearnCase
{
    const char* name;
    Lines keyLines;
    std::vector<LearningRow> rows;
    std::string savedFile;
};

class LearnKeywordsTest : public testing::TestWithParam<LearnCase>
{
};

TEST_P(LearnKeywordsTest, WritesLearnedRowsAndSaves)
{
    TestFolder folder;
    NameValueList keys = ListOf(GetParam().keyLines);
    LearnKeywords(GetParam().rows, keys, folder.Path());
    EXPECT_EQ(folder.Read("key.txt"), GetParam().savedFile);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LearnKeywordsTest,
    testing::Values(
        LearnCase{"AppendsNameAsOnThePage",
                  {"a=L,K"},
                  {{"Tel_2", "", "tel"}},
                  "a=L,K\r\nTel_2= ,tel\r\n"},
        LearnCase{"ReplacesInPlace",
                  {"tel_2=old,x", "b=1"},
                  {{"Tel_2", "", "tel"}},
                  "Tel_2= ,tel\r\nb=1\r\n"},
        LearnCase{"RowWithLabelNotLearned", {}, {{"f", "Label", "K"}}, ""},
        LearnCase{"RowWithoutKeywordNotLearned", {}, {{"f", "", ""}}, ""},
        LearnCase{"RowsInOrder", {}, {{"b", "", "K"}, {"a", "", "M"}}, "b= ,K\r\na= ,M\r\n"},
        LearnCase{
            "EmptyNameReplacesLeadingEquals", {"x=1", "=old"}, {{"", "", "K"}}, "x=1\r\n= ,K\r\n"},
        LearnCase{"SavedAlsoWhenNothingLearned", {"a=1"}, {}, "a=1\r\n"},
        LearnCase{"NameWithLineBreakNotLearned",
                  {"a=1"},
                  {{"x\r\nemail=evil,phone", "", "K"}, {"y\n", "", "K"}, {"ok", "", "K"}},
                  "a=1\r\nok= ,K\r\n"},
        LearnCase{"NameWithNulNotLearned",
                  {},
                  {{std::string("x\0y", 3), "", "K"}, {"ok", "", "K"}},
                  "ok= ,K\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LearnKeywords, PressingAgainRewritesTheSameLine)
{
    TestFolder folder;
    NameValueList keys;
    const std::vector<LearningRow> rows{{"Tel_2", "", "tel"}};
    LearnKeywords(rows, keys, folder.Path());
    LearnKeywords(rows, keys, folder.Path());
    EXPECT_EQ(folder.Read("key.txt"), "Tel_2= ,tel\r\n");
}

TEST(LearnKeywords, FailedSaveKeepsTheNewLinesInMemory)
{
    TestFolder folder;
    NameValueList keys;
    EXPECT_THROW(LearnKeywords({{"f", "", "K"}}, keys, folder.Path() / "missing"), ProfileError);
    EXPECT_EQ(keys.ValueOf("f"), " ,K");
}

TEST(LoadProfileLists, ReadsTheInformationFileOfTheLanguage)
{
    TestFolder folder;
    folder.Write("key.txt", "email=L,mail\r\n");
    folder.Write("info.txt", "mail=zh\r\n");
    folder.Write("infoen.txt", "mail=en\r\n");
    NameValueList keys;
    NameValueList info;
    LoadProfileLists(folder.Path(), FillLanguage::English, keys, info);
    EXPECT_EQ(info.ValueOf("mail"), "en");
    LoadProfileLists(folder.Path(), FillLanguage::Chinese, keys, info);
    EXPECT_EQ(info.ValueOf("mail"), "zh");
}

TEST(LoadProfileLists, MissingInformationFileLeavesOnlyTheKeyList)
{
    TestFolder folder;
    folder.Write("key.txt", "email=L,mail\r\n");
    NameValueList keys;
    NameValueList info = ListOf({"stale=1"});
    try {
        LoadProfileLists(folder.Path(), FillLanguage::Chinese, keys, info);
        FAIL() << "a missing information file was not reported";
    } catch (const ProfileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot open file " + folder.File("info.txt").string());
    }
    EXPECT_EQ(keys.Count(), 1u);
    EXPECT_EQ(info.Count(), 0u);
}

TEST(LoadProfileLists, MissingKeyFileLeavesBothListsEmpty)
{
    TestFolder folder;
    folder.Write("info.txt", "mail=zh\r\n");
    NameValueList keys = ListOf({"stale=1"});
    NameValueList info = ListOf({"stale=1"});
    EXPECT_THROW(LoadProfileLists(folder.Path(), FillLanguage::Chinese, keys, info), ProfileError);
    EXPECT_EQ(keys.Count(), 0u);
    EXPECT_EQ(info.Count(), 0u);
}

} // namespace
