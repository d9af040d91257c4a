#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace morvane::profile {

// What one field of a group (a telephone or a date over several fields) gets: the text to type,
// or for a drop-down list the index of the option to choose, with that option's value as text.
// An empty text without an option leaves the field alone.
struct FieldPart
{
    std::string text;
    std::optional<std::size_t> option;

    friend bool operator==(const FieldPart&, const FieldPart&) = default;
};

} // namespace morvane::profile
