#pragma once

#include "BoxFacts.h"
#include "ScannedField.h"

namespace morvane::profile {
class ChoiceTables;
}

namespace morvane::fill {

class FieldRowTable;

// What the profile's helpers need to know of a scanned field.
profile::BoxFacts BoxFactsOf(const page::ScannedField& field);

// Neighbouring fields that take the parts of one content (a telephone number over an area code
// and a number, a date over year, month and day boxes or lists) get each their part instead of
// the whole content the proposal gave each of them. Each field's words are read once
// (profile::FieldRoles) for both. Rows whose content the person set, or whose field someone
// typed into, keep theirs.
void SplitGroupedContents(FieldRowTable& rows, const profile::ChoiceTables& tables);

} // namespace morvane::fill
