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
// NameValueList::ValueOf and stays fast on large files: ASCII names through a map of their
// folded form, names outside ASCII through buckets of a key that all names equal without regard
// to case share, since they may equal a differently spelt name. The list must outlive the index
// and stay unchanged.
class NameIndex
{
public:
    explicit NameIndex(const NameValueList& list);

    const std::vector<NamedLine>& Lines() const { return m_lines; }

    // Position in Lines() of the first line whose name matches.
    std::optional<std::size_t> First(std::string_view name) const;

private:
    std::vector<NamedLine> m_lines;
    // Each holds positions in m_lines in ascending order.
    std::unordered_map<std::string, std::size_t> m_firstAscii;
    std::unordered_map<std::string, std::vector<std::size_t>> m_asciiBuckets;
    std::unordered_map<std::string, std::vector<std::size_t>> m_nonAsciiBuckets;
    std::vector<std::size_t> m_invalid;
};

} // namespace morvane::profile
