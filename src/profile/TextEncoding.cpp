#include "TextEncoding.h"

#include <unicode/ucnv.h>
#include <unicode/utf8.h>

#include <stdexcept>

namespace morvane::profile {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LeMark = "\xFF\xFE";
constexpr std::string_view Utf16BeMark = "\xFE\xFF";
constexpr std::string_view Utf32LeMark("\xFF\xFE\0\0", 4);
constexpr std::string_view Utf32BeMark("\0\0\xFE\xFF", 4);

// The number of whole code units once the zero units at the end are left off: a file that a
// crash or a careless program padded with zero bytes keeps the shape of its text.
std::size_t UnitsBeforeZeroPadding(std::string_view bytes, TextEncoding encoding)
{
    const std::size_t unit = CodeUnitSize(encoding);
    std::size_t count = bytes.size() / unit;
    while (count > 0 && CodeUnitAt(bytes, (count - 1) * unit, encoding) == 0)
        --count;
    return count;
}

// Every code unit of the UTF-32 bytes is a character: at most U+10FFFF and no surrogate.
bool IsUtf32(std::string_view bytes, TextEncoding encoding)
{
    if (bytes.size() % 4 != 0)
        return false;
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        const std::uint32_t c = CodeUnitAt(bytes, at, encoding);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
    }
    return true;
}

// Whether text without a byte order mark has the shape of the encoding: it holds a line break,
// characters below U+0100 make at least a quarter of it (a profile's names, keywords, "=" and
// line breaks are ASCII), characters that read as such in the other byte order are rare, and so
// are NUL characters. UTF-8 or GB18030 text with a few NUL bytes has none of these shapes, not
// even in a file of a few bytes.
bool HasShapeOf(std::string_view bytes, TextEncoding encoding)
{
    const std::size_t unit = CodeUnitSize(encoding);
    // Part of a code unit at the end is only allowed as zero padding.
    const std::string_view partial = bytes.substr(bytes.size() / unit * unit);
    if (partial.find_first_not_of('\0') != std::string_view::npos)
        return false;
    const std::size_t units = UnitsBeforeZeroPadding(bytes, encoding);
    std::size_t nonZero = 0;
    std::size_t zero = 0;
    std::size_t low = 0;     // below U+0100
    std::size_t swapped = 0; // would be below U+0100 read in the other byte order
    std::size_t wide = 0;    // beyond U+FFFF, for UTF-32
    bool lineBreak = false;
    for (std::size_t i = 0; i < units; ++i) {
        const std::uint32_t c = CodeUnitAt(bytes, i * unit, encoding);
        if (c == 0) {
            ++zero;
            continue;
        }
        ++nonZero;
        lineBreak = lineBreak || c == '\r' || c == '\n';
        if (unit == 4 && (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
            return false;
        if (c < 0x100)
            ++low;
        else if (unit == 2 && (c & 0xFF) == 0)
            ++swapped;
        else if (c > 0xFFFF)
            ++wide;
    }
    if (!lineBreak || low * 4 < nonZero || zero * 4 > nonZero)
        return false;
    return unit == 2 ? swapped * 8 <= low : wide * 2 <= nonZero;
}

std::string Convert(std::string_view bytes, const char* to, const char* from)
{
    if (bytes.empty())
        return {};
    // Every direction stays within four bytes per byte of input (GB18030, UTF-8 and UTF-32 use
    // at most four bytes per character, one byte of UTF-8 at least one byte per character).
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

std::string_view EncodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return "UTF-8";
    case TextEncoding::Gb18030:
        return "GB18030";
    case TextEncoding::Utf16Le:
        return "UTF-16LE";
    case TextEncoding::Utf16Be:
        return "UTF-16BE";
    case TextEncoding::Utf32Le:
        return "UTF-32LE";
    case TextEncoding::Utf32Be:
        return "UTF-32BE";
    }
    return "UTF-8";
}

std::size_t CodeUnitSize(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Gb18030:
        return 1;
    case TextEncoding::Utf16Le:
    case TextEncoding::Utf16Be:
        return 2;
    case TextEncoding::Utf32Le:
    case TextEncoding::Utf32Be:
        return 4;
    }
    return 1;
}

std::uint32_t CodeUnitAt(std::string_view bytes, std::size_t at, TextEncoding encoding)
{
    const auto byte = [&](std::size_t i) -> std::uint32_t {
        return static_cast<unsigned char>(bytes[at + i]);
    };
    switch (encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Gb18030:
        return byte(0);
    case TextEncoding::Utf16Le:
        return byte(0) | byte(1) << 8;
    case TextEncoding::Utf16Be:
        return byte(0) << 8 | byte(1);
    case TextEncoding::Utf32Le:
        return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
    case TextEncoding::Utf32Be:
        return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    }
    return byte(0);
}

std::string_view ByteOrderMarkOf(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Gb18030:
        return Utf8Mark;
    case TextEncoding::Utf16Le:
        return Utf16LeMark;
    case TextEncoding::Utf16Be:
        return Utf16BeMark;
    case TextEncoding::Utf32Le:
        return Utf32LeMark;
    case TextEncoding::Utf32Be:
        return Utf32BeMark;
    }
    return Utf8Mark;
}

std::optional<WideEncoding> DetectWideEncoding(std::string_view bytes)
{
    using enum TextEncoding;
    if (bytes.starts_with(Utf8Mark))
        return std::nullopt;
    // The mark of UTF-32LE starts with that of UTF-16LE: FF FE 00 00 is UTF-16LE text that
    // begins with a NUL character unless UTF-32 follows.
    if (bytes.starts_with(Utf32LeMark) && IsUtf32(bytes.substr(4), Utf32Le))
        return WideEncoding{Utf32Le, true};
    if (bytes.starts_with(Utf32BeMark))
        return WideEncoding{Utf32Be, true};
    if (bytes.starts_with(Utf16LeMark))
        return WideEncoding{Utf16Le, true};
    if (bytes.starts_with(Utf16BeMark))
        return WideEncoding{Utf16Be, true};
    // UTF-32 first: its ASCII has the zero bytes of UTF-16 too.
    for (const TextEncoding encoding : {Utf32Le, Utf32Be, Utf16Le, Utf16Be})
        if (HasShapeOf(bytes, encoding))
            return WideEncoding{encoding, false};
    return std::nullopt;
}

std::string DecodeToUtf8(std::string_view bytes, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return std::string(bytes);
    return Convert(bytes, "UTF-8", std::string(EncodingName(encoding)).c_str());
}

std::string EncodeFromUtf8(std::string_view text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return std::string(text);
    return Convert(text, std::string(EncodingName(encoding)).c_str(), "UTF-8");
}

} // namespace morvane::profile
