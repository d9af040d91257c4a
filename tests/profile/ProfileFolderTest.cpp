/*
 * Checks how the key list and the information list are loaded from a folder, with files written
 * for each test. The language selects info.txt or infoen.txt, and a missing file must raise
 * ProfileError without leaving old lines in the lists.
 */
#include "ProfileFolder.h"
#include "NameValueList.h"
#include "ProfileError.h"

#include "TestFolder.h"
#include "TestLists.h"

#include <gtest/gtest.h>

using namespace morvane::profile;

namespace {

TEST(LoadProfileLists, ReadsTheInformationFileOfTheLanguage)
{
    TestFolder folder;
    folder.Write("key.txt", "email=L,mail\r\n");
    folder.Write("info.txt", "mail=zh\r\n");
    folder.Write("infoen.txt", "mail=en\r\n");
    NameValueList keys;
    NameValueList info;
    // Both loads use the same two lists, so the second must replace the lines of the first, not
    // add to them.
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
    // The old line shows that the list is emptied even when its file cannot be opened.
    NameValueList info = ListOf({"stale=1"});
    try {
        LoadProfileLists(folder.Path(), FillLanguage::Chinese, keys, info);
        // FAIL returns from the test, so the counts below are checked only after the error was
        // caught.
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
