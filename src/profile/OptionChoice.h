#pragma once

#include "FieldFacts.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace morvane::profile {

class ChoiceTables;

// Whether an option only asks the user to choose: an empty value, or a text made only of blanks
// and punctuation ("--") or beginning with a word of the role "choose" of fieldroles.txt
// ("请选择", "Select...", "-- Please choose --").
bool IsPlaceholderOption(const ChoiceOption& option, const ChoiceTables& tables);

// The option of a drop-down list that a content chooses, never a placeholder:
// 1. the first whose value or text equals the content, letter case and blanks around ignored;
// 2. the first whose value or text (or that text without its bracketed asides, "China (+86)")
//    stands for the same country, region, month or gender in the tables ("CN" for "中国",
//    "北京市" for "北京", "06" for "June");
// 3. only when no table knows the content: the first whose text contains it, letter case
//    ignored. So "Niger" never chooses "Nigeria".
// Nothing for an empty content or when no option fits.
std::optional<std::size_t> ChooseOption(std::string_view content,
                                        const std::vector<ChoiceOption>& options,
                                        const ChoiceTables& tables);

} // namespace morvane::profile
