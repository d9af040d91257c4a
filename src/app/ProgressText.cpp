#include "ProgressText.h"

#include <cstdint>

namespace morvane::app {

std::optional<QString> ProgressText(int progress, int progressMax)
{
    if (progressMax == 0)
        return std::nullopt;
    // Exact integer arithmetic: a floating point quotient times 100 would show 28% for 29 of
    // 100. 100 * a 32-bit value always fits in 64 bits, and C++ division truncates toward zero.
    std::int64_t percent = std::int64_t{100} * progress / progressMax;
    if (percent > 100)
        percent = 100;
    if (percent == 0)
        return QString();
    return QString::number(percent) + QLatin1Char('%');
}

} // namespace morvane::app
