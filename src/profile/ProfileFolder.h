#pragma once

#include <filesystem>

namespace morvane::profile {

class NameValueList;

enum class FillLanguage
{
    Chinese,
    English,
};

inline constexpr const char* KeyFileName = "key.txt";
inline constexpr const char* ChineseInfoFileName = "info.txt";
inline constexpr const char* EnglishInfoFileName = "infoen.txt";

std::filesystem::path KeyFilePath(const std::filesystem::path& folder);
std::filesystem::path InfoFilePath(const std::filesystem::path& folder, FillLanguage language);

// Empties both lists, loads key.txt, then the information file of the language. A file that
// cannot be read throws ProfileError and leaves the later list empty.
void LoadProfileLists(const std::filesystem::path& folder, FillLanguage language,
                      NameValueList& keyList, NameValueList& infoList);

} // namespace morvane::profile
