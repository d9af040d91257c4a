#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morvane::profile {

// How a line file is stored on disk. Inside the program all text is UTF-8.
enum class TextEncoding
{
    Utf8,
    Gb18030, // the legacy Chinese code page of files written on Windows (GBK and its superset)
};

bool IsValidUtf8(std::string_view bytes);

// The longest beginning of a UTF-8 text that has at most maxBytes bytes and ends on a whole
// character, so that a cut never leaves half a character behind.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

// Converts between the file's bytes and UTF-8. Bytes that do not decode become U+FFFD.
std::string DecodeToUtf8(std::string_view bytes, TextEncoding encoding);
std::string EncodeFromUtf8(std::string_view text, TextEncoding encoding);

} // namespace morvane::profile
