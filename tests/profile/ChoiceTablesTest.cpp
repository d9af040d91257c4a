/*
 * Checks how ChoiceTables turns files of names separated by bars into groups, and what its lookups
 * by name then answer. Some tests write small tables into a TestFolder of their own and load that
 * folder; others load a folder that does not exist or the shipped tables. No loaded tables are
 * shared between tests.
 */
#include "ChoiceTables.h"

#include "DataFolders.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

using morvane::profile::ChoiceGroup;
using morvane::profile::ChoiceKind;
using morvane::profile::ChoiceTables;
using morvane::profile::ChoiceTablesFolder;
using morvane::profile::DataFolders;

namespace {

TEST(ChoiceTablesTest, ReadsGroupsAndSkipsMalformedLines)
{
    TestFolder folder;
    // Four lines become groups: CN, NE, CG and CD. A single name, an empty name or invalid UTF-8
    // drops the whole line, so even "XX" and "Utf8" stay unknown.
    folder.Write("countries.txt", "# comment|with|bars\r\n"
                                  "\n"
                                  "CN|CHN|China|中国\r\n"
                                  "lonely\n"
                                  "XX||Empty name\n"
                                  "Bad\xFF|Utf8\n"
                                  " NE | Niger \n"
                                  "CG|Congo\n"
                                  "CD|Congo\n");
    const ChoiceTables tables = ChoiceTables::Load(folder.Path());
    EXPECT_EQ(tables.GroupCount(ChoiceKind::Country), 4U);
    EXPECT_EQ(tables.GroupsOf("chn"), tables.GroupsOf("  中国 "));
    // Groups are numbered from 0 in file order and skipped lines take no number, so NE comes right
    // after CN as 1.
    EXPECT_EQ(tables.GroupsOf("niger"), (std::vector<ChoiceGroup>{{ChoiceKind::Country, 1}}));
    EXPECT_FALSE(tables.Knows("lonely"));
    EXPECT_FALSE(tables.Knows("XX"));
    EXPECT_FALSE(tables.Knows("Utf8"));
    // A name in two groups cannot choose between them.
    EXPECT_FALSE(tables.Knows("Congo"));
    // Only the shared name is lost: both Congo groups still count and keep their codes.
    EXPECT_TRUE(tables.Knows("CG"));
    EXPECT_EQ(tables.GroupCount(ChoiceKind::Month), 0U);
}

TEST(ChoiceTablesTest, MonthLinesNeedAMonthNumberFirst)
{
    TestFolder folder;
    // Two lines survive: 13 is no month, and "June|6" has its number in the wrong place.
    folder.Write("months.txt", "1|01|January|Jan\n13|Undecimber\nJune|6\n6|06|June|Jun\n");
    const ChoiceTables tables = ChoiceTables::Load(folder.Path());
    EXPECT_EQ(tables.GroupCount(ChoiceKind::Month), 2U);
    EXPECT_EQ(tables.MonthOf("jan."), 1);
    EXPECT_EQ(tables.MonthOf("JUNE"), 6);
    EXPECT_EQ(tables.MonthOf("Undecimber"), std::nullopt);
}

TEST(ChoiceTablesTest, AMissingFolderKnowsNothing)
{
    TestFolder folder;
    const ChoiceTables tables = ChoiceTables::Load(folder.File("none"));
    EXPECT_FALSE(tables.Knows("China"));
    EXPECT_EQ(tables.MonthOf("June"), std::nullopt);
}

TEST(ChoiceTablesTest, ShippedTablesAreWhole)
{
    const ChoiceTables tables = ChoiceTables::Load(MORVANE_CHOICE_TABLES_DIR);
    // Countries and regions have a lower bound, so the tables may grow; months and genders are
    // exact.
    EXPECT_GE(tables.GroupCount(ChoiceKind::Country), 249U);
    EXPECT_GE(tables.GroupCount(ChoiceKind::Region), 34U);
    EXPECT_EQ(tables.GroupCount(ChoiceKind::Month), 12U);
    EXPECT_EQ(tables.GroupCount(ChoiceKind::Gender), 2U);
    EXPECT_EQ(tables.RoleOf("monat"), "month");
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(tables.MonthOf(std::to_string(month)), month);
    EXPECT_NE(tables.GroupsOf("Niger"), tables.GroupsOf("Nigeria"));
    EXPECT_EQ(tables.GroupsOf("吉林市").size(), 1U);
    // The city and the province differ only in their last character, so that character must count
    // in the lookup.
    EXPECT_NE(tables.GroupsOf("吉林市"), tables.GroupsOf("吉林省"));
}

TEST(ChoiceTablesTest, RolesAreNamedByTheirFirstNameAndChooseNoOption)
{
    TestFolder folder;
    // "tag" stands in two roles and so names neither, yet all three lines remain groups.
    folder.Write("fieldroles.txt", "year|year|jahr|年份\nday|day|tag\nweekday|tag|wochentag\n");
    folder.Write("months.txt", "1|01|January|Jan\n");
    const ChoiceTables tables = ChoiceTables::Load(folder.Path());
    EXPECT_EQ(tables.RoleOf(" JAHR "), "year");
    EXPECT_EQ(tables.RoleOf("年份"), "year");
    EXPECT_EQ(tables.RoleOf("day"), "day");
    EXPECT_EQ(tables.RoleOf("tag"), std::nullopt);
    EXPECT_EQ(tables.RoleOf("jan"), std::nullopt);
    // A role is no answer: "jahr" and "year" are not one option.
    EXPECT_FALSE(tables.Knows("jahr"));
    EXPECT_EQ(tables.GroupCount(ChoiceKind::FieldRole), 3U);
}

TEST(ChoiceTablesTest, FolderBesideThePages)
{
    const DataFolders folders{"/home/u/.local/share/Morvane", "/usr/share/morvane/pages",
                              "/usr/share/morvane/sample"};
    // The folder is a sibling of pages, not a part of the person's data folder.
    EXPECT_EQ(ChoiceTablesFolder(folders), "/usr/share/morvane/choices");
}

} // namespace
