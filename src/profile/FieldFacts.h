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

// What a page tells about one form field (a box for typed text or a drop-down list), as the
// proposals, the field roles, the splitters and the fill read it: what it wants and how much it
// takes. Every text is UTF-8 and empty when the page gives none.
struct FieldFacts
{
    std::string name;
    std::string id;
    // "text", "tel", "number", "email", ..., "date", "select-one".
    std::string type;
    std::string autocomplete;
    std::string label;
    // The placeholder text, which a look-up box often shows ("Start typing your address").
    std::string placeholder = {};
    // Which form of the page the field belongs to: the fields of one form are read together (a
    // street box beside a house-number box takes no whole address). Any text; empty for none.
    std::string form = {};
    // The most characters the field takes (its maxlength, counted as Utf16Length counts them);
    // none when it sets no limit.
    std::optional<int> maxLength = {};
    // The size attribute; 0 for none.
    int size = 0;
    // The options of a drop-down list, in page order; empty for a box that takes typed text.
    std::vector<ChoiceOption> options = {};
    // A date box's earliest and latest date, as the page wrote them (its min and max
    // attributes); empty when it sets none, and for other fields.
    std::string min = {};
    std::string max = {};

    bool IsDropDown() const { return !options.empty() || type.starts_with("select"); }
};

// The length of a UTF-8 text the way a page counts it for maxlength: UTF-16 code units (a
// character beyond U+FFFF counts twice). Bytes that are not valid UTF-8 count one each.
std::size_t Utf16Length(std::string_view text);

// Whether a text fits a field's maxlength (none: any text does).
bool FitsMaxLength(std::string_view text, std::optional<int> maxLength);

} // namespace morvane::profile
