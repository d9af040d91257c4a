#include "TextEncoding.h"

#include <unicode/ucnv.h>
#include <unicode/utf8.h>

#include <stdexcept>

namespace morvane::profile {

namespace {

std::string Convert(std::string_view bytes, const char* to, const char* from)
{
    if (bytes.empty())
        return {};
    // Both directions stay within four bytes per byte of input (GB18030 and UTF-8 use at most
    // four bytes per character, a substitution character three).
    std::string result(bytes.size() * 4 + 4, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_convert(to, from, result.data(), static_cast<int32_t>(result.size()), bytes.data(),
                     static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("text conversion failed: ") + u_errorName(status));
    result.resize(static_cast<std::size_t>(length));
    return result;
}

} // namespace

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    std::size_t end = maxBytes;
    // Back off over continuation bytes (10xxxxxx) to the start of the character that was cut.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

bool IsValidUtf8(std::string_view bytes)
{
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto length = static_cast<int32_t>(bytes.size());
    int32_t i = 0;
    while (i < length) {
        if (data[i] < 0x80) {
            ++i;
            continue;
        }
        UChar32 c;
        U8_NEXT(data, i, length, c);
        if (c < 0)
            return false;
    }
    return true;
}

std::string DecodeToUtf8(std::string_view bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return std::string(bytes);
    return Convert(bytes, "UTF-8", "GB18030");
}

std::string EncodeFromUtf8(std::string_view text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return std::string(text);
    return Convert(text, "GB18030", "UTF-8");
}

} // namespace morvane::profile
