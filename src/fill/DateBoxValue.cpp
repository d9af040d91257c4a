#include "DateBoxValue.h"

#include "DateSplit.h"
#include "ProfileText.h"

namespace morvane::fill {

namespace {

// Whether a min or max attribute is a date as a date box writes it; the box ignores any other.
bool IsBoxDate(const QString& text)
{
    if (text.size() != 10)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool dash = i == 4 || i == 7;
        if (dash ? text.at(i) != QLatin1Char('-') : !text.at(i).isDigit())
            return false;
    }
    return true;
}

} // namespace

std::optional<QString> DateBoxValue(const QString& content, const profile::FieldFacts& box,
                                    const profile::ChoiceTables& tables)
{
    const std::optional<profile::CalendarDate> date =
        profile::ReadDate(profileqt::ToProfileText(content), tables);
    if (!date || date->day == 0)
        return std::nullopt;
    const QLatin1Char zero('0');
    const QString value = QStringLiteral("%1-%2-%3")
                              .arg(date->year, 4, 10, zero)
                              .arg(date->month, 2, 10, zero)
                              .arg(date->day, 2, 10, zero);
    // Dates of four-digit years compare as they read.
    const QString min = profileqt::FromProfileText(box.min);
    const QString max = profileqt::FromProfileText(box.max);
    if ((IsBoxDate(min) && value < min) || (IsBoxDate(max) && value > max))
        return std::nullopt;
    return value;
}

} // namespace morvane::fill
