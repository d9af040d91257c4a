#include "CaseFold.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace morvane::profile {

namespace {

// Bytes that are not valid UTF-8 become values outside Unicode, equal only to the same byte.
constexpr UChar32 InvalidByteBase = 0x110000;

UChar32 NextCodePoint(std::string_view text, std::size_t& index)
{
    const auto byte = static_cast<uint8_t>(text[index]);
    if (byte < 0x80) {
        ++index;
        return byte;
    }
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    auto i = static_cast<int32_t>(index);
    UChar32 c;
    U8_NEXT(data, i, static_cast<int32_t>(text.size()), c);
    // Steps over one byte, not to where the decoder stopped: a cut-off E2 82 yields 0x1100E2, then
    // 0x110082.
    if (c < 0) {
        ++index;
        return InvalidByteBase + byte;
    }
    index = static_cast<std::size_t>(i);
    return c;
}

UChar32 Fold(UChar32 c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
    if (c >= InvalidByteBase)
        return c;
    return u_foldCase(c, U_FOLD_CASE_DEFAULT);
}

} // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const UChar32 ca = NextCodePoint(a, i);
        const UChar32 cb = NextCodePoint(b, j);
        if (ca != cb && Fold(ca) != Fold(cb))
            return false;
    }
    // Byte lengths may differ between equal texts, so the end of both is checked here instead of
    // comparing sizes first.
    return i == a.size() && j == b.size();
}

std::string CaseFoldKey(std::string_view text)
{
    std::string key;
    key.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        const UChar32 c = Fold(NextCodePoint(text, i));
        // Tested on the folded value: the Kelvin sign U+212A, three bytes, becomes a plain "k".
        if (c < 0x80) {
            key += static_cast<char>(c);
        } else if (c >= InvalidByteBase) {
            // The placeholder value lies beyond Unicode and cannot be encoded, so the original
            // byte is copied.
            key += text[start];
        } else {
            char buffer[U8_MAX_LENGTH];
            int32_t length = 0;
            U8_APPEND_UNSAFE(buffer, length, c);
            key.append(buffer, static_cast<std::size_t>(length));
        }
    }
    return key;
}

std::string FoldAsciiLower(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    return result;
}

bool IsAscii(std::string_view text)
{
    return std::all_of(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string_view TrimBlanks(std::string_view text)
{
    // ASCII white space, the no-break space and the ideographic (full-width) space.
    static constexpr std::string_view Nbsp = "\xC2\xA0";
    static constexpr std::string_view Ideographic = "\xE3\x80\x80";
    while (true)
        if (!text.empty() &&
            (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r')))
            text.remove_prefix(1);
        else if (!text.empty() &&
                 (text.back() == ' ' || (text.back() >= '\t' && text.back() <= '\r')))
            text.remove_suffix(1);
        else if (text.starts_with(Nbsp))
            text.remove_prefix(Nbsp.size());
        else if (text.ends_with(Nbsp))
            text.remove_suffix(Nbsp.size());
        else if (text.starts_with(Ideographic))
            text.remove_prefix(Ideographic.size());
        else if (text.ends_with(Ideographic))
            text.remove_suffix(Ideographic.size());
        else
            return text;
}

} // namespace morvane::profile
