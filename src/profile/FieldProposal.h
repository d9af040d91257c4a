#pragma once

#include "FieldMatcher.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace morvane::profile {

class KeyListIndex;
class NameValueList;

// What a page tells about one form field. Every text is UTF-8 and empty when the page gives none.
struct FieldFacts
{
    std::string name;
    std::string id;
    std::string type;
    std::string autocomplete;
    std::string label;
};

// Which fact of the field found its proposal.
enum class ProposalSource
{
    Name,
    Autocomplete,
    Id,
    Words,
    Label,
};

struct FieldProposal
{
    FieldMatch match;
    ProposalSource source = ProposalSource::Name;
    // What was looked up: the name, the autocomplete token, the id, the word or words, or the
    // page's label text.
    std::string evidence;
};

// Proposes label, keyword and content for a field: MatchField on its name first, unchanged;
// only when that finds nothing, its other facts, each looked up in the same key list, in this
// order:
// 1. the autocomplete attribute (ReadAutofill), its key name as an exact name; a token that
//    names something with nothing to fill, or whose entry does not suit the field's type, ends
//    the search without a proposal;
// 2. the words of the name, then of the id (WordLookups, runs that end at one of the last two
//    words), each as an exact name;
// 3. the id through the cascade (MatchFieldScanningAtLeast, no scans for pieces shorter than
//    ShortestIdScan bytes), when it differs from the name; an entry without content found here
//    is proposed only when the label finds no entry;
// 4. the label (NormaliseLabel) as an exact name, then without its bracketed asides, then the
//    words of that (all of them), then the key line whose label or Chinese name occurs in it
//    (KeyListIndex::LineNamedWithin).
// The words come before the cascade on the id: its longest piece is often the part that says
// whose the field is, not what it holds (user of user_last_name, contact of contact_phone_1).
// In steps 1 to 4 an entry whose content does not suit the field's type is passed over (step 1
// then ends the search): a password field never gets content from them, an email field only content
// with an "@", a telephone or number field only digits and the signs of a number, a url field only
// a text without blanks that holds a "." and no "@", a date field only digits and date separators.
// Fields of type search, hidden, checkbox, radio, submit, button, reset, file, image, color or
// range get nothing from steps 1 to 4 at all. Nothing when no fact finds an entry.
std::optional<FieldProposal> ProposeField(const FieldFacts& field, const NameValueList& keyList,
                                          const NameValueList& infoList);

// The same with an index of the key list made by the caller. The one above keeps the index of the
// last key list it was given (per thread) for as long as that list stays unchanged.
std::optional<FieldProposal> ProposeField(const FieldFacts& field, const KeyListIndex& keyIndex,
                                          const NameValueList& infoList);

inline constexpr std::size_t ShortestIdScan = 4;

// "name", "autocomplete", "id", "words" or "label".
std::string_view ProposalSourceName(ProposalSource source);

} // namespace morvane::profile
