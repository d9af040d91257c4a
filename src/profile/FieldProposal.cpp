/*
 * Maps a proposal source to its fixed lower-case text; a value outside the enumeration leaves the
 * switch and gives "name".
 */
#include "FieldProposal.h"

namespace morvane::profile {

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
