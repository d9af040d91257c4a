#pragma once

#include "FieldFacts.h"
#include "FieldMatcher.h"

#include <string>
#include <string_view>

namespace morvane::profile {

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
