/*
 * Keeps a file's lines as UTF-8 text, with the original bytes beside each line read from GB18030.
 * LoadFile also records the lines as the file held them, the common base from which MergeAndSave
 * tells the list's own changes from those others made on disk. Every edit drops a line's original
 * bytes, so SaveFile encodes it afresh from its text.
 */
#include "LineList.h"

#include "CaseFold.h"
#include "LineFile.h"
#include "LineMerge.h"

#include <system_error>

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
    // Text that is pure ASCII or empty counts as UTF-8; one invalid sequence makes the whole file
    // GB18030.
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
    // Members change only once reading and decoding are done, so an exception before this leaves
    // the old list whole.
    m_lines = std::move(lines);
    m_encoding = encoding;
    m_byteOrderMark = byteOrderMark;
    m_fileLines = Texts();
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

bool LineList::MergeAndSave(const std::filesystem::path& path)
{
    // Held until the function returns, so that no other save taking this lock can write between
    // the load and the rename.
    const FolderSaveLock lock(path);
    LineList onDisk;
    std::error_code error;
    // On an error exists gives false; counting that as existing leads to LoadFile, which throws
    // instead of letting the file be written over.
    const bool exists = std::filesystem::exists(path, error) || error;
    if (exists)
        onDisk.LoadFile(path);
    if (!exists || onDisk.m_fileLines == m_fileLines) {
        SaveFile(path);
        m_fileLines = Texts();
        return false;
    }

    const auto views = [](const std::vector<std::string>& texts) {
        return std::vector<std::string_view>(texts.begin(), texts.end());
    };
    // Needs a name of its own: the views passed to MergeLines point into these strings. Its order
    // is that of m_lines, so a merged line's index fits both.
    const std::vector<std::string> ours = Texts();
    const std::vector<MergedLine> merged =
        MergeLines(views(m_fileLines), views(ours), views(onDisk.m_fileLines));
    LineList result;
    result.m_encoding = onDisk.m_encoding;
    result.m_byteOrderMark = onDisk.m_byteOrderMark;
    for (const MergedLine& line : merged) {
        if (line.side == MergedLine::Side::Theirs) {
            result.m_lines.push_back(onDisk.m_lines[line.index]);
        } else {
            Entry entry = m_lines[line.index];
            // The bytes are in the list's old encoding, so in a file of another one the line must
            // come from its text.
            if (m_encoding != result.m_encoding)
                entry.rawBytes.reset();
            result.m_lines.push_back(std::move(entry));
        }
    }
    // Saved before the list is replaced: if this throws, the list and its base stay as they were
    // and the save can be tried again.
    result.SaveFile(path);
    result.m_fileLines = result.Texts();
    *this = std::move(result);
    return true;
}

std::vector<std::string> LineList::Texts() const
{
    std::vector<std::string> texts;
    texts.reserve(m_lines.size());
    for (const Entry& entry : m_lines)
        texts.push_back(entry.text);
    return texts;
}

void LineList::Append(std::string_view line)
{
    m_lines.push_back({std::string(line), std::nullopt});
}

void LineList::Replace(std::size_t index, std::string_view line)
{
    // The index is not checked; it must be below Count().
    m_lines[index] = {std::string(line), std::nullopt};
}

void LineList::Clear()
{
    // m_fileLines stays, so MergeAndSave sees lines not added again as removed by this list.
    m_lines.clear();
}

} // namespace morvane::profile
