#include "LineList.h"

#include "CaseFold.h"
#include "LineFile.h"
#include "LineMerge.h"

#include <algorithm>
#include <system_error>

namespace morvane::profile {

namespace {

// How a file's bytes are read: their encoding, whether they start with its byte order mark, and
// their lines after it.
struct FileLayout
{
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;
    std::vector<LineBytes> lines;
};

// The text of a line of UTF-8 bytes. A NUL put into a character, or over one of its bytes, cuts
// it in two; its bytes before the NUL make no character and are left out of the text too.
std::string_view Utf8TextOf(const LineBytes& line)
{
    const std::string_view text = line.text;
    if (text.size() == line.bytes.size())
        return text;
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const auto c = static_cast<unsigned char>(text[text.size() - back]);
        if ((c & 0xC0) == 0x80)
            continue;
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > back ? text.substr(0, text.size() - back) : text;
    }
    return text;
}

// UTF-16 and UTF-32 are told by their mark or their shape; any other text is UTF-8 when the text
// of every line is (what follows a NUL is not looked at, as it is not read), else GB18030.
FileLayout LayoutOf(std::string_view bytes)
{
    FileLayout layout;
    if (const auto wide = DetectWideEncoding(bytes)) {
        layout.encoding = wide->encoding;
        layout.byteOrderMark = wide->byteOrderMark;
    } else {
        layout.byteOrderMark = bytes.starts_with(ByteOrderMarkOf(TextEncoding::Utf8));
    }
    if (layout.byteOrderMark)
        bytes.remove_prefix(ByteOrderMarkOf(layout.encoding).size());
    layout.lines = SplitLineBytes(bytes, layout.encoding);
    if (CodeUnitSize(layout.encoding) == 1 &&
        !std::all_of(layout.lines.begin(), layout.lines.end(),
                     [](const LineBytes& line) { return IsValidUtf8(Utf8TextOf(line)); }))
        layout.encoding = TextEncoding::Gb18030;
    return layout;
}

} // namespace

void LineList::LoadFile(const std::filesystem::path& path)
{
    const std::string bytes = ReadWholeFile(path);
    const FileLayout layout = LayoutOf(bytes);
    std::vector<Entry> lines;
    lines.reserve(layout.lines.size());
    for (const LineBytes& line : layout.lines) {
        const bool cut = line.text.size() < line.bytes.size();
        if (layout.encoding == TextEncoding::Utf8) {
            // A line's bytes are its text, unless a NUL cut the text short.
            lines.push_back({std::string(Utf8TextOf(line)),
                             cut ? std::optional<std::string>(line.bytes) : std::nullopt, cut});
        } else {
            lines.push_back(
                {DecodeToUtf8(line.text, layout.encoding), std::string(line.bytes), cut});
        }
    }
    m_lines = std::move(lines);
    m_cleared.clear();
    m_encoding = layout.encoding;
    m_byteOrderMark = layout.byteOrderMark;
    m_fileLines = Texts();
}

std::string LineList::FileBytes(TextEncoding encoding, bool byteOrderMark) const
{
    std::string bytes;
    if (byteOrderMark)
        bytes.append(ByteOrderMarkOf(encoding));
    const std::string lineBreak = EncodeFromUtf8("\r\n", encoding);
    for (const Entry& entry : m_lines) {
        // A last line that ends in part of a code unit would shift the units of the line break;
        // like a line in another encoding it is written from its bytes decoded whole, so that
        // what follows a NUL goes along.
        if (entry.rawBytes && encoding == m_encoding &&
            entry.rawBytes->size() % CodeUnitSize(encoding) == 0)
            bytes.append(*entry.rawBytes);
        else if (entry.rawBytes)
            bytes.append(EncodeFromUtf8(DecodeToUtf8(*entry.rawBytes, m_encoding), encoding));
        else
            bytes.append(EncodeFromUtf8(entry.text, encoding));
        bytes.append(lineBreak);
    }
    return bytes;
}

void LineList::SaveFile(const std::filesystem::path& path) const
{
    TextEncoding encoding = m_encoding;
    bool byteOrderMark = m_byteOrderMark;
    std::string bytes;
    // The file must load as the same lines. Each change below is made at most once.
    for (;;) {
        bytes = FileBytes(encoding, byteOrderMark);
        const TextEncoding readBack = LayoutOf(bytes).encoding;
        if (readBack == encoding)
            break;
        // UTF-16 or UTF-32 told by its shape alone may lose that shape with new lines, and
        // other text may take on such a shape; a byte order mark says what the file is.
        if (!byteOrderMark && (CodeUnitSize(encoding) > 1 || CodeUnitSize(readBack) > 1)) {
            byteOrderMark = true;
            continue;
        }
        // GB18030 bytes that happen to be valid UTF-8 would be read back as UTF-8, and every
        // line outside ASCII would change (GBK "路" reads as "·"). Such a list is written as
        // UTF-8, which reads back as the same lines; its ASCII lines keep their bytes all the
        // same.
        if (encoding == TextEncoding::Gb18030 && readBack == TextEncoding::Utf8 &&
            !IsAscii(bytes)) {
            encoding = TextEncoding::Utf8;
            continue;
        }
        break;
    }
    WriteFileAtomically(path, bytes);
}

bool LineList::MergeAndSave(const std::filesystem::path& path)
{
    const FolderSaveLock lock(path);
    LineList onDisk;
    std::error_code error;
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
            // What follows a NUL is kept in the file's encoding; any other line is written
            // from its text.
            if (m_encoding != result.m_encoding && entry.cut)
                entry.rawBytes =
                    EncodeFromUtf8(DecodeToUtf8(*entry.rawBytes, m_encoding), result.m_encoding);
            else if (m_encoding != result.m_encoding)
                entry.rawBytes.reset();
            result.m_lines.push_back(std::move(entry));
        }
    }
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
    // A line that a list rebuilt from scratch has again takes back the bytes it was loaded from.
    if (const auto cleared = m_cleared.find(std::string(line)); cleared != m_cleared.end()) {
        m_lines.push_back(std::move(cleared->second.front()));
        cleared->second.pop_front();
        if (cleared->second.empty())
            m_cleared.erase(cleared);
        return;
    }
    m_lines.push_back({std::string(line), std::nullopt, false});
}

void LineList::Replace(std::size_t index, std::string_view line)
{
    m_lines[index] = {std::string(line), std::nullopt, false};
}

void LineList::Clear()
{
    m_cleared.clear();
    for (Entry& entry : m_lines)
        if (entry.rawBytes)
            m_cleared[entry.text].push_back(std::move(entry));
    m_lines.clear();
}

} // namespace morvane::profile
