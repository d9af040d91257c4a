#pragma once

#include <string>
#include <string_view>

namespace morvane::profile {

// Equality of two UTF-8 texts without regard to letter case: ASCII letters fold A-Z onto a-z,
// other characters by Unicode simple case folding; everything else must be equal.
// Bytes that are not valid UTF-8 are compared as they are.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Folds the ASCII letters A-Z to lower case, leaving every other byte as it is.
std::string FoldAsciiLower(std::string_view text);

} // namespace morvane::profile
