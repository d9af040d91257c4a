#pragma once

#include "FieldFacts.h"
#include "ScannedField.h"

namespace morvane::fill {

// The facts of a scanned field as the profile reads them, in UTF-8: the one way from the page's
// shape of a field to the profile's. Its maxlength is none when the page sets no limit; its form
// is the number of the form it is listed in ("-1" outside the forms).
profile::FieldFacts FieldFactsOf(const page::ScannedField& field);

} // namespace morvane::fill
