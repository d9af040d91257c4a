#include "NameValueList.h"

#include "CaseFold.h"

#include <algorithm>
#include <cstring>

namespace morvane::profile {

NameValueList::Name NameValueList::NameOf(std::string_view line)
{
    Name name;
    name.length = line.find('=');
    // A line without "=" is marked ASCII unchecked, since FindName skips it before looking at the
    // flag.
    name.ascii = name.length == std::string::npos || IsAscii(line.substr(0, name.length));
    return name;
}

void NameValueList::LoadFile(const std::filesystem::path& path)
{
    LineList lines;
    lines.LoadFile(path);
    std::vector<Name> names;
    names.reserve(lines.Count());
    for (std::size_t i = 0; i < lines.Count(); ++i)
        names.push_back(NameOf(lines.Line(i)));
    m_lines = std::move(lines);
    m_names = std::move(names);
    Changed();
}

void NameValueList::SaveFile(const std::filesystem::path& path) const
{
    m_lines.SaveFile(path);
}

void NameValueList::MergeAndSave(const std::filesystem::path& path)
{
    if (!m_lines.MergeAndSave(path))
        return;
    m_names.clear();
    for (std::size_t i = 0; i < m_lines.Count(); ++i)
        m_names.push_back(NameOf(m_lines.Line(i)));
    Changed();
}

namespace {

// Lists shorter than this are looked through line by line.
constexpr std::size_t ShortestIndexedList = 16;
// The answers of FindLineContaining kept at most.
constexpr std::size_t MostKeptScans = 4096;

} // namespace

void NameValueList::Changed()
{
    m_searchTextValid = false;
    m_nameIndexValid = false;
    m_nameIndex.clear();
    m_containing.clear();
}

void NameValueList::EnsureNameIndex() const
{
    if (m_nameIndexValid)
        return;
    m_nameIndex.clear();
    m_nameIndex.reserve(m_names.size());
    for (std::size_t i = 0; i < m_names.size(); ++i)
        if (m_names[i].length != std::string::npos)
            m_nameIndex.try_emplace(
                CaseFoldKey(std::string_view(m_lines.Line(i)).substr(0, m_names[i].length)), i);
    m_nameIndexValid = true;
}

// Names match when their case-folded keys are the same (CaseFoldKey), as EqualsIgnoreCase
// compares them.
std::optional<std::size_t> NameValueList::FindName(std::string_view name) const
{
    if (m_names.size() >= ShortestIndexedList) {
        EnsureNameIndex();
        const auto found = m_nameIndex.find(CaseFoldKey(name));
        if (found == m_nameIndex.end())
            return std::nullopt;
        return found->second;
    }
    const bool asciiNeedle = IsAscii(name);
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        const Name& info = m_names[i];
        if (info.length == std::string::npos)
            continue;
        const std::string_view lineName = std::string_view(m_lines.Line(i)).substr(0, info.length);
        if (asciiNeedle && info.ascii) {
            if (EqualsIgnoreAsciiCase(lineName, name))
                return i;
        } else if (EqualsIgnoreCase(lineName, name)) {
            return i;
        }
    }
    return std::nullopt;
}

std::string NameValueList::ValueOf(std::string_view name) const
{
    const auto index = FindName(name);
    if (!index)
        return {};
    // FindName returns only lines with an "=", so length is a real position here. "a=b=c" gives
    // "b=c", and "a=" gives an empty string because substr may start at the very end.
    return m_lines.Line(*index).substr(m_names[*index].length + 1);
}

void NameValueList::PutValue(std::string_view name, std::string_view value)
{
    std::string line;
    line.reserve(name.size() + 1 + value.size());
    line.append(name).append("=").append(value);
    const auto index = FindName(name);
    if (index) {
        m_lines.Replace(*index, line);
        m_names[*index] = NameOf(line);
    } else {
        Append(line);
    }
    Changed();
}

void NameValueList::Append(std::string_view line)
{
    m_lines.Append(line);
    m_names.push_back(NameOf(line));
    Changed();
}

void NameValueList::Clear()
{
    m_lines.Clear();
    m_names.clear();
    Changed();
}

void NameValueList::EnsureSearchText() const
{
    if (m_searchTextValid)
        return;
    std::size_t size = 0;
    for (std::size_t i = 0; i < m_lines.Count(); ++i)
        size += m_lines.Line(i).size() + 1;
    m_searchText.clear();
    m_searchText.reserve(size);
    m_lineStarts.clear();
    m_lineStarts.reserve(m_lines.Count());
    for (std::size_t i = 0; i < m_lines.Count(); ++i) {
        m_lineStarts.push_back(m_searchText.size());
        m_searchText.append(m_lines.Line(i)).push_back('\n');
    }
    m_searchTextValid = true;
}

std::optional<std::size_t> NameValueList::FindLineContaining(std::string_view needle) const
{
    if (needle.empty())
        return std::nullopt;
    const auto known = m_containing.find(std::string(needle));
    if (known != m_containing.end())
        return known->second;
    const std::optional<std::size_t> found = ScanForLineContaining(needle);
    if (m_containing.size() >= MostKeptScans)
        m_containing.clear();
    m_containing.emplace(needle, found);
    return found;
}

std::optional<std::size_t> NameValueList::ScanForLineContaining(std::string_view needle) const
{
    EnsureSearchText();
    const char* const begin = m_searchText.data();
    const char* const end = begin + m_searchText.size();
    const char* from = begin;
    while (static_cast<std::size_t>(end - from) >= needle.size()) {
        const void* hit =
            ::memmem(from, static_cast<std::size_t>(end - from), needle.data(), needle.size());
        if (hit == nullptr)
            return std::nullopt;
        const auto offset = static_cast<std::size_t>(static_cast<const char*>(hit) - begin);
        const auto next = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
        const auto line = static_cast<std::size_t>(next - m_lineStarts.begin()) - 1;
        // A hit may run across the separator only when the needle or a line holds an LF itself.
        if (offset + needle.size() <= m_lineStarts[line] + m_lines.Line(line).size())
            return line;
        from = static_cast<const char*>(hit) + 1;
    }
    return std::nullopt;
}

} // namespace morvane::profile
