#pragma once

#include <QString>
#include <cstddef>

namespace morvane::favourites {

// A visit opens at most this many bytes of a favourite's address (its UTF-8 text), never cut
// inside a character.
constexpr std::size_t MaxAddressBytes = 512;

// The line that stores a page among the favourites: the title, " : ", then the address, so that
// the first " : " of the line is always its separator and a visit opens the address that was
// added. A page title is the page's to choose ("My Bank : http://elsewhere/"): each blank before a
// colon in the title becomes a no-break space, which looks the same but is no separator. A line
// break or NUL, in title or address, would end the line (and start another entry): each becomes a
// blank. Nothing else is checked or trimmed.
QString FavouriteLine(const QString& title, const QString& address);

// The address a visit of the line opens: everything after the first " : ", at most
// MaxAddressBytes of it. Empty, so that nothing opens, when the line has no " : " (it can only
// come from editing the file by hand) or nothing after it.
QString AddressOfFavourite(const QString& line);

} // namespace morvane::favourites
