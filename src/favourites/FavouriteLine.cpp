/*
 * Joins title and address into one stored line and recovers the address at its first separator.
 */
#include "FavouriteLine.h"

#include "ProfileText.h"
#include "TextEncoding.h"

#include <string>

namespace morvane::favourites {

namespace {

const QString Separator = QStringLiteral(" : ");

QString OnOneLine(QString text)
{
    for (const QChar breaking : {QChar(u'\r'), QChar(u'\n'), QChar(u'\0')})
        text.replace(breaking, QLatin1Char(' '));
    return text;
}

} // namespace

QString FavouriteLine(const QString& title, const QString& address)
{
    QString safeTitle = OnOneLine(title);
    // Done after OnOneLine, whose blanks may precede a colon. A title "A :" plus the separator
    // would otherwise split right after "A".
    safeTitle.replace(QStringLiteral(" :"), QStringLiteral("\u00A0:"));
    return safeTitle + Separator + OnOneLine(address);
}

QString AddressOfFavourite(const QString& line)
{
    const qsizetype separator = line.indexOf(Separator);
    if (separator < 0)
        return {};
    const std::string address = profileqt::ToProfileText(line.mid(separator + Separator.size()));
    // Of three-byte characters 170 fit, in 510 bytes; the next is dropped whole.
    const std::string_view kept = profile::Utf8Prefix(address, MaxAddressBytes);
    return profileqt::FromProfileText(kept);
}

} // namespace morvane::favourites
