#pragma once

#include "FieldMatcher.h"

#include <string>
#include <string_view>

namespace morvane::profile {

// What a page tells about one form field. Every text is UTF-8 and empty when the page gives none.
struct FieldFacts
{
    std::string name;
    std::string id;
    std::string type;
    std::string autocomplete;
    std::string label;
    // The placeholder text, which a look-up box often shows ("Start typing your address").
    std::string placeholder = {};
    // Which form of the page the field belongs to: the fields of one form are read together (a
    // street box beside a house-number box takes no whole address). Any text; empty for none.
    std::string form = {};
};

// Which fact of the field decided its proposal.
enum class ProposalSource
{
    Name,         // the name's own entry in the key list, or the cascade's looser steps on it
    Autocomplete, // the autocomplete attribute
    Id,           // the cascade's looser steps on the id
    Words,        // words of the name or the id
    Label,        // the page's label text
};

struct FieldProposal
{
    FieldMatch match;
    ProposalSource source = ProposalSource::Name;
    // What was looked up: the name, the autocomplete token, the id, the word or words, or the
    // page's label text.
    std::string evidence;
};

// "name", "autocomplete", "id", "words" or "label".
std::string_view ProposalSourceName(ProposalSource source);

} // namespace morvane::profile
