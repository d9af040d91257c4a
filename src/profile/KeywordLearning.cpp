#include "KeywordLearning.h"

#include "NameValueList.h"
#include "ProfileFolder.h"

namespace morvane::profile {

void LearnKeywords(const std::vector<LearningRow>& rows, NameValueList& keyList,
                   const std::filesystem::path& folder)
{
    for (const LearningRow& row : rows) {
        if (!row.keyword.empty() && row.label.empty()) {
            keyList.PutValue(row.fieldName, " ," + row.keyword);
        }
    }
    keyList.SaveFile(KeyFilePath(folder));
}

} // namespace morvane::profile
