#pragma once

#include "FieldProposal.h"

#include <string_view>
#include <vector>

namespace morvane::profiletool {

// Reads the field descriptions that `morvane-profile propose` takes: one JSON array of objects,
// or one JSON object a line (blank lines skipped). Each object may hold the texts "name", "id",
// "type", "autocomplete" and "label"; a missing member or null is empty text, other members are
// ignored. Throws std::runtime_error with a message that says where the input is wrong.
std::vector<profile::FieldFacts> ReadFieldDescriptions(std::string_view text);

} // namespace morvane::profiletool
