#pragma once

#include "FieldProposal.h"

#include <QString>

namespace morvane::fill {

// Where a proposal came from, as the tooltip of the row's label says it: "由名称“user”找到".
QString ProposalNote(const profile::FieldProposal& proposal);

} // namespace morvane::fill
