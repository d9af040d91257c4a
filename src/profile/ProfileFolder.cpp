/*
 * Names the files of a profile folder and loads them into a key list and an information list.
 */
#include "ProfileFolder.h"

#include "NameValueList.h"

namespace morvane::profile {

std::filesystem::path KeyFilePath(const std::filesystem::path& folder)
{
    return folder / KeyFileName;
}

std::filesystem::path InfoFilePath(const std::filesystem::path& folder, FillLanguage language)
{
    return folder / (language == FillLanguage::English ? EnglishInfoFileName : ChineseInfoFileName);
}

void LoadProfileLists(const std::filesystem::path& folder, FillLanguage language,
                      NameValueList& keyList, NameValueList& infoList)
{
    // LoadFile leaves a list untouched when it fails, so both are emptied first; otherwise a
    // failing key file would leave the old information lines in place.
    keyList.Clear();
    infoList.Clear();
    keyList.LoadFile(KeyFilePath(folder));
    infoList.LoadFile(InfoFilePath(folder, language));
}

} // namespace morvane::profile
