/*
 * Holds the rules for reading lines and numbered names, as plain functions without shared state.
 */
#include "ProfileRules.h"

namespace morvane::profile {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool IsCommentLine(std::string_view line)
{
    return line.starts_with('/');
}

bool IsNumberedName(std::string_view name)
{
    return !name.empty() && IsDigit(name.back());
}

NumberedName SplitNumberedName(std::string_view name)
{
    // "tel12" splits into "tel" and "12"; a name made only of digits has an empty stem.
    std::size_t stemLength = name.size();
    while (stemLength > 0 && IsDigit(name[stemLength - 1]))
        --stemLength;
    return {name.substr(0, stemLength), name.substr(stemLength)};
}

std::optional<int> AlternativeNumber(std::string_view digits)
{
    // Three digits at most keep the sum below 1000, so it cannot overflow. A leading zero is
    // refused because AlternativeName writes none: "7" gives 7, "07" gives nothing.
    if (digits.empty() || digits.size() > 3 || digits.front() == '0')
        return std::nullopt;
    int number = 0;
    for (const char c : digits) {
        if (!IsDigit(c))
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    if (number > MaxAlternatives)
        return std::nullopt;
    return number;
}

std::string AlternativeName(std::string_view keyword, int number)
{
    return std::string(keyword) + std::to_string(number);
}

} // namespace morvane::profile
