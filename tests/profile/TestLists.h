#pragma once

#include "NameValueList.h"

#include <string>
#include <vector>

// A list made of the given lines, as if read from a file.
morvane::profile::NameValueList ListOf(const std::vector<std::string>& lines);
