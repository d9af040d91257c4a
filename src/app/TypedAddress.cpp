/*
 * Judges typed text by its shape alone, looking nothing up; the first test that accepts it
 * decides.
 */
#include "TypedAddress.h"

#include <QRegularExpression>

namespace morvane::app {

bool IsTypedAddress(const QString& text)
{
    const QString address = text.trimmed();
    if (address.isEmpty())
        return false;
    // A scheme and an authority ("http://", "file:///"): a letter, then letters, digits, "+",
    // "-" or ".", then "://".
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    if (scheme.match(address).hasMatch())
        return true;
    if (address.startsWith(QLatin1Char('/')) || address.startsWith(QLatin1Char('~')))
        return true;
    static const QRegularExpression hostEnd(QStringLiteral("[/?#]"));
    const qsizetype end = address.indexOf(hostEnd);
    // "example.com/a b" is cut to "example.com", so its later blank does no harm; "hello world"
    // has no end mark and is tested whole.
    const QString host = end < 0 ? address : address.left(end);
    static const QRegularExpression blank(QStringLiteral("\\s"));
    return !host.contains(blank);
}

} // namespace morvane::app
