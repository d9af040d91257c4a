#include "FieldFactsOf.h"

#include "ProfileText.h"

#include <string>

namespace morvane::fill {

using profileqt::ToProfileText;

profile::FieldFacts FieldFactsOf(const page::ScannedField& field)
{
    profile::FieldFacts facts{ToProfileText(field.name),
                              ToProfileText(field.id),
                              ToProfileText(field.type),
                              ToProfileText(field.autocomplete),
                              ToProfileText(field.label),
                              ToProfileText(field.placeholder),
                              std::to_string(field.locator.formIndex)};
    if (field.maxLength >= 0)
        facts.maxLength = field.maxLength;
    facts.size = field.size;
    facts.options.reserve(static_cast<std::size_t>(field.options.size()));
    for (const page::FieldOption& option : field.options)
        facts.options.push_back({ToProfileText(option.value), ToProfileText(option.text)});
    facts.min = ToProfileText(field.min);
    facts.max = ToProfileText(field.max);
    return facts;
}

} // namespace morvane::fill
