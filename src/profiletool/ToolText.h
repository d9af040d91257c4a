#pragma once

#include <QString>
#include <initializer_list>
#include <string>
#include <string_view>

namespace morvane::profiletool {

// A translated text of the tool as the bytes it writes (UTF-8), with %1 to %9 replaced by the
// arguments as they are: file names and words of the command line go out byte for byte, even
// when they are not UTF-8.
std::string Filled(const QString& text, std::initializer_list<std::string_view> arguments = {});

} // namespace morvane::profiletool
