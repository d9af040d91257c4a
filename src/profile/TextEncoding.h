#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvane::profile {

// How a line file is stored on disk. Inside the program all text is UTF-8.
enum class TextEncoding
{
    Utf8,
    Gb18030, // the legacy Chinese code page of files written on Windows (GBK and its superset)
    Utf16Le, // what Windows editors save as "Unicode"
    Utf16Be,
    Utf32Le,
    Utf32Be,
};

// The name people know the encoding by: "UTF-8", "GB18030", "UTF-16LE", ...
std::string_view EncodingName(TextEncoding encoding);

// The bytes of one code unit: 1 for UTF-8 and GB18030 (whose line breaks and NUL are single
// bytes that never occur inside a character), 2 for UTF-16, 4 for UTF-32.
std::size_t CodeUnitSize(TextEncoding encoding);

// The code unit that starts at byte at (which leaves room for a whole unit).
std::uint32_t CodeUnitAt(std::string_view bytes, std::size_t at, TextEncoding encoding);

// The byte order mark a file in the encoding may start with; for GB18030 the UTF-8 one, which a
// file written by a careless converter may carry.
std::string_view ByteOrderMarkOf(TextEncoding encoding);

struct WideEncoding
{
    TextEncoding encoding;
    bool byteOrderMark;
};

// Whether the bytes are UTF-16 or UTF-32 text: by its byte order mark, or without one by its
// shape, the zero bytes that characters below U+0100 (letters, digits, "=", line breaks) have
// in one place of their code unit and nowhere else; a text of one line without a break has no
// such shape. Text in UTF-8 or GB18030, even with a NUL
// byte here and there, is none, and so is any text after a UTF-8 byte order mark.
std::optional<WideEncoding> DetectWideEncoding(std::string_view bytes);

bool IsValidUtf8(std::string_view bytes);

// The longest beginning of a UTF-8 text that has at most maxBytes bytes and ends on a whole
// character, so that a cut never leaves half a character behind.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

// Converts between the file's bytes and UTF-8. Bytes that do not decode become U+FFFD.
std::string DecodeToUtf8(std::string_view bytes, TextEncoding encoding);
std::string EncodeFromUtf8(std::string_view text, TextEncoding encoding);

} // namespace morvane::profile
