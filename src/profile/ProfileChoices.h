#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane::profile {

class NameValueList;

// The current content first (even when empty), then the numbered alternatives keyword1,
// keyword2, ... up to 200, stopping at the first one without a value.
std::vector<std::string> LoadContentChoices(const NameValueList& infoList, std::string_view keyword,
                                            std::string_view currentContent);

// Every information line that is neither a comment ("/" first) nor a numbered alternative (a
// digit just before the first "="), whole. Empty lines are left out.
std::vector<std::string> LoadKeywordChoices(const NameValueList& infoList);

} // namespace morvane::profile
