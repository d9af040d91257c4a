/*
 * Builds, in one pass over a list, the named lines in order and a map from folded name to the
 * first of them.
 */
#include "NameIndex.h"

#include "CaseFold.h"
#include "NameValueList.h"
#include "ProfileRules.h"

namespace morvane::profile {

NameIndex::NameIndex(const NameValueList& list)
{
    for (std::size_t i = 0; i < list.Count(); ++i) {
        const std::string& line = list.Line(i);
        if (IsCommentLine(line))
            continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        // The cut is made on a view, because substr on the string itself would return a temporary
        // and leave name and value dangling.
        const NamedLine named{i, std::string_view(line).substr(0, equals),
                              std::string_view(line).substr(equals + 1)};
        // Lines come in order, so the first line of each key stays.
        m_first.try_emplace(CaseFoldKey(named.name), m_lines.size());
        // The map has just recorded m_lines.size() as this line's position, so the push must come
        // after it.
        m_lines.push_back(named);
    }
}

std::optional<std::size_t> NameIndex::First(std::string_view name) const
{
    if (const auto it = m_first.find(CaseFoldKey(name)); it != m_first.end())
        return it->second;
    return std::nullopt;
}

} // namespace morvane::profile
