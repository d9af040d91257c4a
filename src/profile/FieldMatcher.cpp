/*
 * Turns a form field's name into label, keyword and content by trying key list lookups in a fixed
 * order and stopping at the first entry found. MatchFieldScanningAtLeast carries the search in two
 * variables, entry and name: each later lookup runs only while entry is still empty.
 * MatchFromEntry then splits the winning entry and fetches its content from the information list.
 */
#include "FieldMatcher.h"

#include "CaseFold.h"
#include "NameValueList.h"

#include <algorithm>

namespace morvane::profile {

namespace {

std::string WithoutDigits(std::string_view name)
{
    std::string result;
    result.reserve(name.size());
    std::copy_if(name.begin(), name.end(), std::back_inserter(result),
                 [](char c) { return c < '0' || c > '9'; });
    return result;
}

std::string ScanKeyLines(const NameValueList& keyList, std::string_view needle,
                         std::size_t shortestScan)
{
    // A minimum of 1 still refuses an empty needle, which is what a name made only of digits has
    // become by now.
    if (needle.size() < shortestScan)
        return {};
    const auto index = keyList.FindLineContaining(needle);
    return index ? keyList.Line(*index) : std::string();
}

} // namespace

std::optional<FieldMatch> MatchField(std::string_view fieldName, const NameValueList& keyList,
                                     const NameValueList& infoList)
{
    return MatchFieldScanningAtLeast(fieldName, keyList, infoList, 1);
}

std::optional<FieldMatch> MatchFieldScanningAtLeast(std::string_view fieldName,
                                                    const NameValueList& keyList,
                                                    const NameValueList& infoList,
                                                    std::size_t shortestScan)
{
    std::string name = FoldAsciiLower(fieldName);
    std::string entry = keyList.ValueOf(name);

    if (entry.empty()) {
        std::string stripped = WithoutDigits(name);
        if (stripped != name) {
            entry = keyList.ValueOf(stripped);
            // The stripped name stays in use even when its lookup fails, so the steps below work
            // without digits: "addr2_line1" goes on as "addr_line".
            name = std::move(stripped);
        }
    }
    if (entry.empty())
        entry = ScanKeyLines(keyList, name, shortestScan);
    if (entry.empty()) {
        const std::string part = LongestNamePart(name);
        if (part.empty())
            return std::nullopt;
        // A name without separators is its own longest piece and has already been through both
        // lookups.
        if (part != name) {
            entry = keyList.ValueOf(part);
            if (entry.empty())
                entry = ScanKeyLines(keyList, part, shortestScan);
        }
    }
    if (entry.empty())
        return std::nullopt;
    return MatchFromEntry(entry, infoList);
}

FieldMatch MatchFromEntry(std::string_view entry, const NameValueList& infoList)
{
    FieldMatch match;
    // Blanks are kept: " ,email" gives the label " " and the keyword "email".
    const std::size_t comma = entry.find(',');
    if (comma == std::string_view::npos) {
        match.keyword = entry;
    } else {
        match.label = entry.substr(0, comma);
        match.keyword = entry.substr(comma + 1);
    }
    match.content = infoList.ValueOf(match.keyword);
    return match;
}

std::string LongestNamePart(std::string_view name)
{
    std::string_view longest;
    std::size_t start = 0;
    // Running i up to name.size() closes the last piece as well; that test comes first because
    // name[i] must not be read there.
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '_' || name[i] == '-' || name[i] == '\r' ||
            name[i] == '\n') {
            const std::string_view piece = name.substr(start, i - start);
            if (piece.size() > longest.size())
                longest = piece;
            start = i + 1;
        }
    }
    return std::string(longest);
}

} // namespace morvane::profile
