#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace morvane::profile {

class NameValueList;

// The part of a fill grid row that learning looks at.
struct LearningRow
{
    std::string fieldName;
    std::string label;
    std::string keyword;
};

// Writes every row that has a keyword but no label into the key list as fieldName=" ,keyword"
// (replacing a line of that name in place, else appending); a row whose name or keyword holds
// CR, LF or NUL cannot be stored as one line and is left out. Then saves the whole key list to
// key.txt in the folder, also when no row was learned. The list keeps its new lines when the
// save fails (ProfileError).
void LearnKeywords(const std::vector<LearningRow>& rows, NameValueList& keyList,
                   const std::filesystem::path& folder);

} // namespace morvane::profile
