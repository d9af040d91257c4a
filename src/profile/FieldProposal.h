#pragma once

#include "FieldMatcher.h"

#include <optional>
#include <string>
#include <string_view>

namespace morvane::profile {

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
// only when that finds nothing, its other facts, each looked up in the same key list. Nothing
// when no fact finds an entry.
std::optional<FieldProposal> ProposeField(const FieldFacts& field, const NameValueList& keyList,
                                          const NameValueList& infoList);

// "name", "autocomplete", "id", "words" or "label".
std::string_view ProposalSourceName(ProposalSource source);

} // namespace morvane::profile
