#include "LineList.h"

#include "CaseFold.h"
#include "LineFile.h"

namespace morvane::profile {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

void LineList::LoadFile(const std::filesystem::path& path)
{
    const std::string bytes = ReadWholeFile(path);
    std::string_view text(bytes);
    text = text.substr(0, text.find('\0'));

    const bool byteOrderMark = text.starts_with(ByteOrderMark);
    if (byteOrderMark)
        text.remove_prefix(ByteOrderMark.size());
    const TextEncoding encoding = IsValidUtf8(text) ? TextEncoding::Utf8 : TextEncoding::Gb18030;

    std::vector<Entry> lines;
    for (const std::string_view line : SplitLines(text)) {
        if (encoding == TextEncoding::Utf8) {
            lines.push_back({std::string(line), std::nullopt});
        } else {
            // CR and LF never occur inside a GB18030 character, so the byte split above holds.
            lines.push_back({DecodeToUtf8(line, encoding), std::string(line)});
        }
    }
    m_lines = std::move(lines);
    m_encoding = encoding;
    m_byteOrderMark = byteOrderMark;
}

void LineList::SaveFile(const std::filesystem::path& path) const
{
    const auto join = [this](bool asUtf8) {
        std::string bytes;
        if (m_byteOrderMark)
            bytes.append(ByteOrderMark);
        for (const Entry& entry : m_lines) {
            if (asUtf8)
                bytes.append(entry.text);
            else if (entry.rawBytes)
                bytes.append(*entry.rawBytes);
            else
                bytes.append(EncodeFromUtf8(entry.text, m_encoding));
            bytes.append("\r\n");
        }
        return bytes;
    };
    std::string bytes = join(m_encoding == TextEncoding::Utf8);
    // GB18030 bytes that happen to be valid UTF-8 would be read back as UTF-8, and every line
    // outside ASCII would change (GBK "路" reads as "·"). Such a list is written as UTF-8, which
    // reads back as the same lines; its ASCII lines keep their bytes all the same.
    if (m_encoding != TextEncoding::Utf8 && !IsAscii(bytes) && IsValidUtf8(bytes))
        bytes = join(true);
    WriteFileAtomically(path, bytes);
}

void LineList::Append(std::string_view line)
{
    m_lines.push_back({std::string(line), std::nullopt});
}

void LineList::Replace(std::size_t index, std::string_view line)
{
    m_lines[index] = {std::string(line), std::nullopt};
}

void LineList::Clear()
{
    m_lines.clear();
}

} // namespace morvane::profile
