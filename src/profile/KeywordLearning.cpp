#include "KeywordLearning.h"

#include "NameValueList.h"
#include "ProfileFolder.h"

namespace morvane::profile {

std::size_t LearnKeywords(const std::vector<LearningRow>& rows, NameValueList& keyList,
                          const std::filesystem::path& folder)
{
    // A line break would split the line on the next load, so that a page could plant key
    // entries through a field name, and a NUL would end the line's text there. A name with "="
    // would be cut at it on the next load (the rest taken for the label and keyword), and a name
    // starting with "/" would turn the line into a comment. Such rows are not learned.
    const auto storable = [](std::string_view text) {
        return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
    };
    const auto storableName = [&](std::string_view name) {
        return storable(name) && name.find('=') == std::string_view::npos && !name.starts_with('/');
    };
    std::size_t learned = 0;
    for (const LearningRow& row : rows) {
        // A keyword changed by hand is learned although the row had a proposal: otherwise a wrong
        // proposal would come back at every fill.
        if (row.keyword.empty() || (!row.label.empty() && !row.keywordChangedByHand))
            continue;
        const std::string& name = row.fieldName.empty() ? row.fieldId : row.fieldName;
        if (!storableName(name) || !storable(row.keyword))
            continue;
        ++learned;
        const std::string value = " ," + row.keyword;
        // The same line again is left alone, so that it keeps the bytes it was read from.
        const auto index = keyList.FindName(name);
        if (index && keyList.Line(*index) == name + "=" + value)
            continue;
        keyList.PutValue(name, value);
    }
    keyList.MergeAndSave(KeyFilePath(folder));
    return learned;
}

} // namespace morvane::profile
