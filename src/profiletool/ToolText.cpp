#include "ToolText.h"

#include <vector>

namespace morvane::profiletool {

std::string Filled(const QString& text, std::initializer_list<std::string_view> arguments)
{
    const std::vector<std::string_view> values(arguments);
    const std::string pattern = text.toStdString();
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < values.size()) {
            filled += values[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

} // namespace morvane::profiletool
