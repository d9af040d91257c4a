#include "FieldProposal.h"

namespace morvane::profile {

std::optional<FieldProposal> ProposeField(const FieldFacts& field, const NameValueList& keyList,
                                          const NameValueList& infoList)
{
    std::optional<FieldMatch> match = MatchField(field.name, keyList, infoList);
    if (!match)
        return std::nullopt;
    return FieldProposal{std::move(*match), ProposalSource::Name, field.name};
}

std::string_view ProposalSourceName(ProposalSource source)
{
    switch (source) {
    case ProposalSource::Name:
        return "name";
    case ProposalSource::Autocomplete:
        return "autocomplete";
    case ProposalSource::Id:
        return "id";
    case ProposalSource::Words:
        return "words";
    case ProposalSource::Label:
        return "label";
    }
    return "name";
}

} // namespace morvane::profile
