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
// (replacing a line of that name in place, else appending; a line that already reads so exactly is
// left as it is). A row that cannot be stored as one line of that name is left out: a name or
// keyword that holds CR, LF or NUL, a name that holds "=" or starts with "/". Then saves the whole
// key list to key.txt in the folder, also when no row was learned, keeping the lines others saved
// there since the list was loaded (NameValueList::MergeAndSave). The list keeps its new lines
// when the save fails (ProfileError).
void LearnKeywords(const std::vector<LearningRow>& rows, NameValueList& keyList,
                   const std::filesystem::path& folder);

} // namespace morvane::profile
