#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morvane::profile {

// Equality of two UTF-8 texts without regard to letter case: ASCII letters fold A-Z onto a-z,
// other characters by Unicode simple case folding; everything else must be equal.
// Bytes that are not valid UTF-8 are compared as they are.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// A key that two texts share exactly when EqualsIgnoreCase finds them equal, for hash lookups:
// each character folded as EqualsIgnoreCase folds it, written as UTF-8; bytes that are not valid
// UTF-8 stay as they are (they can never join their neighbours into a valid character, so no two
// different folded texts give the same key).
std::string CaseFoldKey(std::string_view text);

// Folds the ASCII letters A-Z to lower case, leaving every other byte as it is.
std::string FoldAsciiLower(std::string_view text);

// True when every byte is below 0x80.
bool IsAscii(std::string_view text);

// Byte for byte equality, with the ASCII letters A-Z equal to a-z. Inline, since a name lookup
// calls it for every line and most lines differ in length.
inline bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x == y)
            continue;
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x + ('a' - 'A'));
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y + ('a' - 'A'));
        if (x != y)
            return false;
    }
    return true;
}

// Text without blanks (white space) at both ends.
std::string_view TrimBlanks(std::string_view text);

} // namespace morvane::profile
