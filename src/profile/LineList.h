#pragma once

#include "TextEncoding.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace morvane::profile {

// An ordered list of text lines as read from and written to a line file. In memory every line is
// UTF-8; on disk the file keeps the encoding (UTF-8, GB18030, UTF-16 or UTF-32, with or without a
// byte order mark) it had when it was loaded. Lines are kept whole, nothing is trimmed, and every
// line of the file is a line of the list.
class LineList
{
public:
    // Replaces the list by the lines of the file (see SplitLineBytes); the list stays as it was
    // when the file cannot be read (ProfileError "Cannot open file <path>"). UTF-16 and UTF-32
    // are told by their byte order mark or their shape (DetectWideEncoding); other text is UTF-8
    // when the text of every line is, else GB18030. A byte order mark is taken off and kept for
    // SaveFile. A line's text ends at its first NUL (before a UTF-8 character the NUL cuts in
    // two); the rest of the line is kept for SaveFile.
    void LoadFile(const std::filesystem::path& path);

    // Writes every line followed by CR LF, in the encoding the list was loaded from (UTF-8 for a
    // list that was never loaded). Lines not changed since loading keep their exact bytes, what
    // follows a NUL included. The exceptions, so that loading the file gives back the same
    // lines: GB18030 bytes that would read as UTF-8 (and are not all ASCII) are written as UTF-8
    // instead, and a file without a byte order mark gets one when it would otherwise be taken
    // for UTF-16 or UTF-32 or no longer be (told by its shape).
    void SaveFile(const std::filesystem::path& path) const;

    // Saves the list over the file it was loaded from without losing what others saved there
    // meanwhile (another window, another instance, a person with an editor): when the file no
    // longer holds the lines it held at the last load or save, the list's own changes since then
    // are merged into the file's lines (see MergeLines), the result is written in the file's
    // encoding and becomes the list. Another save of the same folder waits while this one reads,
    // merges and writes. A missing file is written anew from the whole list, as by SaveFile; a
    // file that cannot be read is not written over (ProfileError "Cannot open file <path>"). The
    // list stays as it was when the save fails. Returns whether the list took in lines from the
    // file.
    bool MergeAndSave(const std::filesystem::path& path);

    std::size_t Count() const { return m_lines.size(); }
    const std::string& Line(std::size_t index) const { return m_lines[index].text; }
    void Append(std::string_view line);
    // The line is written from its new text from now on, never from the bytes it was loaded from.
    void Replace(std::size_t index, std::string_view line);
    // Removes every line; the encoding and byte order mark of the file last loaded stay, so that
    // a list rebuilt from scratch is written back the way its file was, and so do its lines for
    // MergeAndSave. A line appended again with the text of a removed one (until the next load)
    // is written with that line's bytes, what followed a NUL in it included.
    void Clear();

    // Whether the line as loaded held a NUL, where its text ended.
    bool IsCutAtNul(std::size_t index) const { return m_lines[index].cut; }

    TextEncoding Encoding() const { return m_encoding; }
    bool HasByteOrderMark() const { return m_byteOrderMark; }

private:
    struct Entry
    {
        std::string text; // UTF-8
        // The file's bytes, while the line is unchanged: for every line of a file in another
        // encoding than UTF-8, and for a line cut at a NUL.
        std::optional<std::string> rawBytes;
        bool cut = false; // at a NUL, with the rest in rawBytes
    };

    std::vector<std::string> Texts() const;
    // The file as SaveFile writes it, in that encoding.
    std::string FileBytes(TextEncoding encoding, bool byteOrderMark) const;

    std::vector<Entry> m_lines;
    // The lines with bytes of their own that Clear removed, by text, in file order.
    std::unordered_map<std::string, std::deque<Entry>> m_cleared;
    // The lines as the file held them at the last load or MergeAndSave: what MergeAndSave
    // compares both the list and the file with.
    std::vector<std::string> m_fileLines;
    TextEncoding m_encoding = TextEncoding::Utf8;
    bool m_byteOrderMark = false;
};

} // namespace morvane::profile
