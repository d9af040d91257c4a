#pragma once

#include <cstddef>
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
    // The field's id, under which a field without a name is learned.
    std::string fieldId = {};
    // The person chose the keyword in the dialog, replacing what was proposed.
    bool keywordChangedByHand = false;
};

// Writes every row that has a keyword and either no label or a keyword changed by hand into the
// key list as name=" ,keyword", the name being the field name, or the id for a field without a
// name (replacing a line of that name in place, else appending; a line that already reads so
// exactly is left as it is). A row that cannot be stored as one line of that name is left out: a
// name or keyword that holds CR, LF or NUL, a name that holds "=" or starts with "/". Then saves
// the whole key list to key.txt in the folder, also when no row was learned, keeping the lines
// others saved there since the list was loaded (NameValueList::MergeAndSave). The list keeps its
// new lines when the save fails (ProfileError). Gives the number of rows learned, those whose
// line already read so included.
std::size_t LearnKeywords(const std::vector<LearningRow>& rows, NameValueList& keyList,
                          const std::filesystem::path& folder);

} // namespace morvane::profile
