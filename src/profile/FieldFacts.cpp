#include "FieldFacts.h"

#include <algorithm>
#include <unicode/utf8.h>

namespace morvane::profile {

std::size_t Utf16Length(std::string_view text)
{
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::size_t units = 0;
    std::int32_t i = 0;
    while (i < length) {
        UChar32 c;
        U8_NEXT(data, i, length, c);
        units += c > 0xFFFF ? 2 : 1;
    }
    return units;
}

bool FitsMaxLength(std::string_view text, std::optional<int> maxLength)
{
    return !maxLength || Utf16Length(text) <= static_cast<std::size_t>(std::max(*maxLength, 0));
}

} // namespace morvane::profile
