#include "KeywordLearning.h"

#include "NameValueList.h"
#include "ProfileFolder.h"

namespace morvane::profile {

void LearnKeywords(const std::vector<LearningRow>& rows, NameValueList& keyList,
                   const std::filesystem::path& folder)
{
    // A line break or NUL would split the line or end the file's text on the next load, so a
    // page could plant key entries through a field name; such rows are not learned.
    const auto storable = [](const std::string& text) {
        return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
    };
    for (const LearningRow& row : rows)
        if (!row.keyword.empty() && row.label.empty() && storable(row.fieldName) &&
            storable(row.keyword))
            keyList.PutValue(row.fieldName, " ," + row.keyword);
    keyList.SaveFile(KeyFilePath(folder));
}

} // namespace morvane::profile
