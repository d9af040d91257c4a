#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane::profile {

// The highest number of a numbered alternative (keyword1 ... keyword200).
inline constexpr int MaxAlternatives = 200;

// A line whose first byte is "/" is a comment: never offered as a keyword, never checked.
bool IsCommentLine(std::string_view line);

// A name that ends in a digit is read as a numbered alternative of another name, never as a
// keyword of its own.
bool IsNumberedName(std::string_view name);

// A name cut before its trailing digits.
struct NumberedName
{
    std::string_view stem;
    std::string_view digits;
};
NumberedName SplitNumberedName(std::string_view name);

// The number of a numbered alternative: 1 to MaxAlternatives in decimal without leading zeros.
std::optional<int> AlternativeNumber(std::string_view digits);

// The name of alternative number of a keyword: the keyword followed by the number in decimal.
std::string AlternativeName(std::string_view keyword, int number);

} // namespace morvane::profile
