/*
 * Converts a field locator to its grid text and back, so that text the first function writes
 * parses to the same two indexes.
 */
#include "FieldLocatorText.h"

namespace morvane::fill {

QString FieldLocatorText(const page::FieldLocator& locator)
{
    return QStringLiteral("%1,%2").arg(locator.formIndex).arg(locator.elementIndex);
}

std::optional<page::FieldLocator> ParseFieldLocator(const QString& text)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return std::nullopt;
    bool formOk = false;
    bool elementOk = false;
    const int form = text.left(comma).toInt(&formOk, 10);
    // A second comma ends up in this part, so "0,2,5" gives nothing.
    const int element = text.mid(comma + 1).toInt(&elementOk, 10);
    if (!formOk || !elementOk)
        return std::nullopt;
    return page::FieldLocator{form, element};
}

} // namespace morvane::fill
