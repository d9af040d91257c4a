#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace morvane::profile {

class NameValueList;

// A line of a list that has a name.
struct NamedLine
{
    std::size_t index = 0; // in the list, from 0
    std::string_view name;
    std::string_view value;
};

// The named lines of a list that a lookup can find (not comment lines, not lines without "="),
// with a "first line of this name" that compares names without regard to case like
// NameValueList::ValueOf and stays fast on large files: every name is found through a hash map of
// its CaseFoldKey, whatever its script. The list must outlive the index and stay unchanged.
class NameIndex
{
public:
    explicit NameIndex(const NameValueList& list);

    const std::vector<NamedLine>& Lines() const { return m_lines; }

    // Position in Lines() of the first line whose name matches.
    std::optional<std::size_t> First(std::string_view name) const;

private:
    std::vector<NamedLine> m_lines;
    // CaseFoldKey of a name -> position in m_lines of its first line.
    std::unordered_map<std::string, std::size_t> m_first;
};

} // namespace morvane::profile
