/*
 * Builds a list by appending the lines in their given order.
 */
#include "TestLists.h"

morvane::profile::NameValueList ListOf(const std::vector<std::string>& lines)
{
    morvane::profile::NameValueList list;
    for (const auto& line : lines)
        list.Append(line);
    return list;
}
