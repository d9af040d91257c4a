#include "NameValueList.h"

#include "CaseFold.h"
#include "LineFile.h"

#include <algorithm>
#include <cstring>

namespace morvane::profile {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x == y) {
            continue;
        }
        if (x >= 'A' && x <= 'Z') {
            x = static_cast<char>(x + ('a' - 'A'));
        }
        if (y >= 'A' && y <= 'Z') {
            y = static_cast<char>(y + ('a' - 'A'));
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

} // namespace

NameValueList::Entry NameValueList::MakeEntry(std::string text, std::optional<std::string> rawBytes)
{
    Entry entry;
    entry.nameLength = text.find('=');
    entry.asciiName = entry.nameLength == std::string::npos ||
                      IsAscii(std::string_view(text).substr(0, entry.nameLength));
    entry.text = std::move(text);
    entry.rawBytes = std::move(rawBytes);
    return entry;
}

void NameValueList::LoadFile(const std::filesystem::path& path)
{
    const std::string bytes = ReadWholeFile(path);
    std::string_view text(bytes);
    text = text.substr(0, text.find('\0'));

    const bool byteOrderMark = text.starts_with(ByteOrderMark);
    if (byteOrderMark) {
        text.remove_prefix(ByteOrderMark.size());
    }
    const TextEncoding encoding = IsValidUtf8(text) ? TextEncoding::Utf8 : TextEncoding::Gb18030;

    std::vector<Entry> lines;
    for (const std::string_view line : SplitLines(text)) {
        if (encoding == TextEncoding::Utf8) {
            lines.push_back(MakeEntry(std::string(line), std::nullopt));
        } else {
            // CR and LF never occur inside a GB18030 character, so the byte split above holds.
            lines.push_back(MakeEntry(DecodeToUtf8(line, encoding), std::string(line)));
        }
    }
    m_lines = std::move(lines);
    m_encoding = encoding;
    m_byteOrderMark = byteOrderMark;
    m_searchTextValid = false;
}

void NameValueList::SaveFile(const std::filesystem::path& path) const
{
    std::string bytes;
    if (m_byteOrderMark) {
        bytes.append(ByteOrderMark);
    }
    for (const Entry& entry : m_lines) {
        if (m_encoding == TextEncoding::Utf8) {
            bytes.append(entry.text);
        } else if (entry.rawBytes) {
            bytes.append(*entry.rawBytes);
        } else {
            bytes.append(EncodeFromUtf8(entry.text, m_encoding));
        }
        bytes.append("\r\n");
    }
    WriteFileAtomically(path, bytes);
}

std::optional<std::size_t> NameValueList::FindName(std::string_view name) const
{
    const bool asciiNeedle = IsAscii(name);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Entry& entry = m_lines[i];
        if (entry.nameLength == std::string::npos) {
            continue;
        }
        const std::string_view lineName = std::string_view(entry.text).substr(0, entry.nameLength);
        if (asciiNeedle && entry.asciiName) {
            if (lineName.size() == name.size() && EqualsIgnoreAsciiCase(lineName, name)) {
                return i;
            }
        } else if (EqualsIgnoreCase(lineName, name)) {
            return i;
        }
    }
    return std::nullopt;
}

std::string NameValueList::ValueOf(std::string_view name) const
{
    const auto index = FindName(name);
    if (!index) {
        return {};
    }
    const Entry& entry = m_lines[*index];
    return entry.text.substr(entry.nameLength + 1);
}

void NameValueList::PutValue(std::string_view name, std::string_view value)
{
    std::string line;
    line.reserve(name.size() + 1 + value.size());
    line.append(name).append("=").append(value);
    const auto index = FindName(name);
    if (index) {
        m_lines[*index] = MakeEntry(std::move(line), std::nullopt);
    } else {
        m_lines.push_back(MakeEntry(std::move(line), std::nullopt));
    }
    m_searchTextValid = false;
}

void NameValueList::Append(std::string_view line)
{
    m_lines.push_back(MakeEntry(std::string(line), std::nullopt));
    m_searchTextValid = false;
}

void NameValueList::Clear()
{
    m_lines.clear();
    m_searchTextValid = false;
}

void NameValueList::EnsureSearchText() const
{
    if (m_searchTextValid) {
        return;
    }
    std::size_t size = 0;
    for (const Entry& entry : m_lines) {
        size += entry.text.size() + 1;
    }
    m_searchText.clear();
    m_searchText.reserve(size);
    m_lineStarts.clear();
    m_lineStarts.reserve(m_lines.size());
    for (const Entry& entry : m_lines) {
        m_lineStarts.push_back(m_searchText.size());
        m_searchText.append(entry.text).push_back('\n');
    }
    m_searchTextValid = true;
}

std::optional<std::size_t> NameValueList::FindLineContaining(std::string_view needle) const
{
    if (needle.empty()) {
        return std::nullopt;
    }
    EnsureSearchText();
    const char* const begin = m_searchText.data();
    const char* const end = begin + m_searchText.size();
    const char* from = begin;
    while (static_cast<std::size_t>(end - from) >= needle.size()) {
        const void* hit =
            ::memmem(from, static_cast<std::size_t>(end - from), needle.data(), needle.size());
        if (hit == nullptr) {
            return std::nullopt;
        }
        const auto offset = static_cast<std::size_t>(static_cast<const char*>(hit) - begin);
        const auto next = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
        const auto line = static_cast<std::size_t>(next - m_lineStarts.begin()) - 1;
        // A hit may run across the separator only when the needle or a line holds an LF itself.
        if (offset + needle.size() <= m_lineStarts[line] + m_lines[line].text.size()) {
            return line;
        }
        from = static_cast<const char*>(hit) + 1;
    }
    return std::nullopt;
}

} // namespace morvane::profile
