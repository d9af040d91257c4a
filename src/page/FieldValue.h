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
    // A drop-down list: the option to choose, by its index in the options the scan listed (the
    // option there must still have the value the scan saw); nothing: the option content chooses.
    std::optional<int> optionIndex = std::nullopt;
    // Leave the field as it is when it no longer holds the value the page gave it (someone typed
    // into it): the write then skips it and says so.
    bool keepChanged = false;
};

} // namespace morvane::page
