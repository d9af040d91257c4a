#pragma once

#include <cstddef>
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

// The same cascade, with its two key line scans left out for texts shorter than shortestScan
// bytes: for names that say less about a field than its name does, where a scan for a short
// piece ("el" of "el-id-12") would find any line that holds those letters. MatchField is this
// with shortestScan 1.
std::optional<FieldMatch> MatchFieldScanningAtLeast(std::string_view fieldName,
                                                    const NameValueList& keyList,
                                                    const NameValueList& infoList,
                                                    std::size_t shortestScan);

// Label, keyword and content of a key entry: the label is the text before its first ",", the
// keyword the text after it (the whole entry when it holds none), the content the keyword's value
// in the information list.
FieldMatch MatchFromEntry(std::string_view entry, const NameValueList& infoList);

// The longest piece of the name between the separators "_" and "-" (and CR or LF); the first of
// equally long pieces wins; empty when every piece is empty.
std::string LongestNamePart(std::string_view name);

} // namespace morvane::profile
