#pragma once

#include "FieldFacts.h"
#include "FieldPart.h"
#include "FieldRoles.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::profile {

class ChoiceTables;

// A telephone number read from a content: "+86 10 1234 5678", "010-12345678",
// "(555) 123-4567", "555.123.4567", "13812345678", "+44 (0)20 7946 0958 ext. 12".
struct TelephoneNumber
{
    // The country calling code without "+" ("86"); empty when the content has none.
    std::string countryCode;
    // The digit groups of the number within its country, in order, as written: the area code
    // written at home keeps its trunk prefix ("010"), one given after a country code has none
    // ("10").
    std::vector<std::string> groups;
    // The extension's digits; empty when there is none.
    std::string extension;
};

// Nothing when the content is not a telephone number: letters other than an extension mark (a
// word of the roles extensionmark, extensionpart and telextension of fieldroles.txt: "ext",
// "转"), fewer than 3 or more than 15 digits in all.
std::optional<TelephoneNumber> ReadTelephoneNumber(std::string_view content,
                                                   const ChoiceTables& tables);

// Whether 2 to 4 neighbouring fields look like one telephone number split over them: their
// words (the roles of fieldroles.txt beginning with "tel", such as tel, phone, 电话, area code,
// 区号) or autocomplete tokens speak of a telephone, every field but the last of the number is
// short (maxlength, else size, at most 5) or named for its part, a country code comes only
// first and an extension only last, and no field speaks of something else.
bool IsSplitTelephone(std::span<const ClassifiedBox> fields);

// Splits a telephone number over fields that look like one split number (IsSplitTelephone), and
// gives each field its part: a country code, an area code, the number or its pieces (3-3-4) and
// an extension. Digits not written in groups are cut by the fields' lengths (maxlength, else
// size) when these add up exactly. An area code read after a country code that dials a trunk
// prefix at home gets it back ("+86 10 ..." gives "010") when the field has room for it. A field
// for the country code gets "+86" when it has room for "+" and three digits or its placeholder
// shows "+", else "86"; a drop-down gets the option of that code. Nothing when the fields do not
// look like one split number or a part does not fit its field (its maxlength; for a box before
// the last of the number that has only a size, that size).
std::optional<std::vector<FieldPart>> SplitTelephone(std::string_view content,
                                                     std::span<const ClassifiedBox> fields,
                                                     const ChoiceTables& tables);

} // namespace morvane::profile
