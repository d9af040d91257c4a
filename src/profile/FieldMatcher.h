#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane::profile {

class NameValueList;

struct FieldMatch
{
    std::string label;
    std::string keyword;
    std::string content;
};

// Proposes label, keyword and content for a form field name by a cascade of ever looser lookups
// in the key list: exact name, name without digits, first key line containing the name, then
// the same two with the longest "_"/"-" separated piece of the name. Nothing when none finds an
// entry.
std::optional<FieldMatch> MatchField(std::string_view fieldName, const NameValueList& keyList,
                                     const NameValueList& infoList);

// The longest piece of the name between the separators "_" and "-" (and CR or LF); the first of
// equally long pieces wins; empty when every piece is empty.
std::string LongestNamePart(std::string_view name);

} // namespace morvane::profile
