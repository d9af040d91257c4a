#pragma once

#include "FieldLocator.h"

#include <QString>
#include <optional>

namespace morvane::page {

// One value to write into the page.
struct FieldValue
{
    FieldLocator locator;
    QString content;
    // The name the element at the locator must have for the value to be written there (an empty
    // name: an element without a name); nothing when any element there may take it.
    std::optional<QString> expectedName = std::nullopt;
};

} // namespace morvane::page
