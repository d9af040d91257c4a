#pragma once

#include "FieldProposal.h"
#include "KeyListIndex.h"

#include <cstddef>
#include <optional>

namespace morvane::profile {

class NameValueList;

// Proposes label, keyword and content for the fields of a page from one key list, indexed once
// when the proposer is made. The key list must outlive the proposer and stay unchanged while it
// is used; a caller whose list changes makes a new proposer.
//
// The facts of a field are asked in the order of how much they say:
// 1. The exact entry of the name (the cascade's first lookup); for a field without a name, the
//    exact entry of its id (learned keywords are stored so) when it suits the field's type. A
//    learned entry (no display text before its ",") wins whatever it holds. Any other yields to
//    the autocomplete key (step 2) or the whole label (step 4) when that is an entry of another
//    keyword and neither they nor the words of the label name the entry's keyword as well; and,
//    when its content does not suit the field's type, to the first of the autocomplete key and
//    the label (steps 4 and 6) that finds a content which does.
// 2. The autocomplete attribute (ReadAutofill), its key name as an exact name; a token that
//    names something with nothing to fill, or whose entry does not suit the field's type, ends
//    the search without a proposal.
// 3. A run of several words of the name, then of the id (WordLookups, runs that end at one of the
//    last two words), as an exact name: billing_first_name is a first name whatever its label.
// 4. The label (NormaliseLabel) as an exact name, then without its bracketed asides.
// 5. A single word of the name, then of the id: the label "Имя" says more than the "name" of
//    regInputName.
// 6. The words of the label, then the key line whose label or Chinese name occurs in it
//    (KeyListIndex::LineNamedWithin).
// 7. The cascade's looser steps on the name (digits removed, line scans, longest piece), then on
//    the id (no scans for pieces shorter than ShortestIdScan bytes). What they find counts only
//    when it has content: a keyword without content found by a loose step ("skip" for the
//    letter "t" of a field named t1) says nothing about the field.
// In steps 2 to 7 an entry whose content does not suit the field's type is passed over: a
// password field never gets content from them, an email field only content with an "@", a
// telephone or number field only digits and the signs of a number, a url field only a text
// without blanks that holds a "." and no "@", a date field only digits and date separators.
// Fields of type search, hidden, checkbox, radio, submit, button, reset, file, image, color or
// range get nothing but their exact entry. Nothing when no fact finds an entry.
class FieldProposer
{
public:
    explicit FieldProposer(const NameValueList& keyList);

    std::optional<FieldProposal> Propose(const FieldFacts& field,
                                         const NameValueList& infoList) const;

    const KeyListIndex& Index() const { return m_index; }

private:
    KeyListIndex m_index;
};

inline constexpr std::size_t ShortestIdScan = 4;

} // namespace morvane::profile
