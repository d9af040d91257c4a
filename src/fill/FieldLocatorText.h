#pragma once

#include "FieldLocator.h"

#include <QString>
#include <optional>

namespace morvane::fill {

// A locator as the grid shows it: the form index, one comma and the element index, "0,2".
QString FieldLocatorText(const page::FieldLocator& locator);

// Reads locator text a person may have typed: the text before the first comma and all the text
// after it, each a decimal integer. Nothing when the text is not of that form.
std::optional<page::FieldLocator> ParseFieldLocator(const QString& text);

} // namespace morvane::fill
