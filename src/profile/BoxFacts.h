#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::profile {

// One option of a drop-down list: its value and the text it shows.
struct ChoiceOption
{
    std::string value;
    std::string text;
};

// What a page tells about one box (a field for typed text or a drop-down list), in UTF-8, as
// scanned: what it wants and how much it takes. The first five facts are those of FieldFacts.
struct BoxFacts
{
    std::string name;
    std::string id;
    // "text", "tel", "number", ..., "select-one".
    std::string type;
    std::string label;
    std::string autocomplete;
    std::string placeholder;
    // The maxlength attribute; 0 for none.
    int maxLength = 0;
    // The size attribute; 0 for none.
    int size = 0;
    // The options of a drop-down list, in page order; empty for a box that takes typed text.
    std::vector<ChoiceOption> options;

    bool IsDropDown() const { return !options.empty() || type.starts_with("select"); }
};

// What one field of a group (a telephone or a date over several fields) gets: the text to type,
// or for a drop-down list the index of the option to choose, with that option's value as text.
// An empty text without an option leaves the field alone.
struct FieldPart
{
    std::string text;
    std::optional<std::size_t> option;

    friend bool operator==(const FieldPart&, const FieldPart&) = default;
};

// The length of a UTF-8 text the way a page counts it for maxlength: UTF-16 code units (a
// character beyond U+FFFF counts twice). Bytes that are not valid UTF-8 count one each.
std::size_t Utf16Length(std::string_view text);

// Whether a text fits a field's maxlength (0 or less: no limit).
bool FitsMaxLength(std::string_view text, int maxLength);

} // namespace morvane::profile
