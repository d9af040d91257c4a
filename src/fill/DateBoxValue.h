#pragma once

#include "FieldFacts.h"

#include <QString>
#include <optional>

namespace morvane::profile {
class ChoiceTables;
}

namespace morvane::fill {

// What a date box (type "date") takes for a content: the date the content reads as
// (profile::ReadDate: "1985/6/18", "18.06.1985", "1985年6月18日", "June 18, 1985", ...) written
// as the box writes dates, "1985-06-18". Nothing for a content that names no whole day, or a day
// before the box's earliest or after its latest date.
std::optional<QString> DateBoxValue(const QString& content, const profile::FieldFacts& box,
                                    const profile::ChoiceTables& tables);

} // namespace morvane::fill
