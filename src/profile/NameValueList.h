#pragma once

#include "LineList.h"
#include "TextEncoding.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace morvane::profile {

// An ordered list of text lines, each read as a name (the text before its first "=") and a value
// (everything after it). Lookups compare names without regard to letter case and take the first
// matching line; an empty value counts as no entry. The lines and their file rules are those of
// LineList.
class NameValueList
{
public:
    // Replaces the list by the lines of the file; the list stays as it was when the file cannot
    // be read ("Cannot open file <path>"). The file's encoding (UTF-8, GB18030, UTF-16 or UTF-32,
    // with or without a byte order mark) is detected and kept for SaveFile; a line's text ends at
    // a NUL, the rest of it is kept for SaveFile (see LineList::LoadFile).
    void LoadFile(const std::filesystem::path& path);

    // Writes every line followed by CR LF, in the encoding the list was loaded from (UTF-8 for a
    // list that was never loaded). Lines not changed since loading keep their exact bytes, except
    // where LineList::SaveFile must write a GB18030 list as UTF-8.
    void SaveFile(const std::filesystem::path& path) const;

    // Saves the list over its file, merging in what others saved there since it was loaded (see
    // LineList::MergeAndSave); the list then holds the merged lines.
    void MergeAndSave(const std::filesystem::path& path);

    // The value of the first line whose name matches; empty when there is none.
    std::string ValueOf(std::string_view name) const;

    // The index of the first line whose name matches, as ValueOf finds it.
    std::optional<std::size_t> FindName(std::string_view name) const;

    // The first line whose name matches becomes name "=" value in place; without one, that line
    // is appended.
    void PutValue(std::string_view name, std::string_view value);

    std::size_t Count() const { return m_lines.Count(); }
    const std::string& Line(std::size_t index) const { return m_lines.Line(index); }
    void Append(std::string_view line);
    // Removes every line; the encoding and byte order mark of the file last loaded stay, so that
    // a list rebuilt from scratch is written back the way its file was (see LineList::Clear).
    void Clear();

    // The index of the first line that contains the needle byte for byte (letter case counts);
    // an empty needle occurs nowhere.
    std::optional<std::size_t> FindLineContaining(std::string_view needle) const;

    bool IsCutAtNul(std::size_t index) const { return m_lines.IsCutAtNul(index); }
    TextEncoding Encoding() const { return m_lines.Encoding(); }
    bool HasByteOrderMark() const { return m_lines.HasByteOrderMark(); }

private:
    // The name part of a line, one for each line of m_lines.
    struct Name
    {
        std::size_t length = std::string::npos; // position of the first "=", npos for none
        bool ascii = true;
    };

    static Name NameOf(std::string_view line);
    void EnsureSearchText() const;
    void EnsureNameIndex() const;
    std::optional<std::size_t> ScanForLineContaining(std::string_view needle) const;
    // After any change of the lines.
    void Changed();

    LineList m_lines;
    std::vector<Name> m_names;
    // All lines joined by LF, for fast substring scans (no line holds an LF); m_lineStarts[i] is
    // where line i begins. Built on the first scan after a change.
    mutable std::string m_searchText;
    mutable std::vector<std::size_t> m_lineStarts;
    mutable bool m_searchTextValid = false;
    // CaseFoldKey of each name -> its first line, built on the first look-up after a change of a
    // list long enough to need it.
    mutable std::unordered_map<std::string, std::size_t> m_nameIndex;
    mutable bool m_nameIndexValid = false;
    // The answers of FindLineContaining since the last change: a page asks for the same names in
    // many fields.
    mutable std::unordered_map<std::string, std::optional<std::size_t>> m_containing;
};

} // namespace morvane::profile
