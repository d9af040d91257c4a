#pragma once

#include <QString>
#include <exception>

namespace morvane::profile {
class ProfileError;
}

namespace morvane::profileqt {

// A profile library error in the program's language: what failed, on which file or folder, and
// why when that is known.
QString ProfileErrorMessage(const profile::ProfileError& error);

// The message an error shows the user: a profile library error worded by ProfileErrorMessage, any
// other error by its own text.
QString ErrorMessage(const std::exception& error);

} // namespace morvane::profileqt
