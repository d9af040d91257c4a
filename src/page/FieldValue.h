#pragma once

#include "FieldLocator.h"
#include "ScannedField.h"

#include <QString>
#include <optional>

namespace morvane::page {

// The option of a drop-down list a value chooses: its index in the options the scan listed and
// the option the scan saw there.
struct ChosenOption
{
    int index = 0;
    FieldOption seen;
};

// One value to write into the page.
struct FieldValue
{
    FieldLocator locator;
    QString content;
    // The name the element at the locator must have for the value to be written there (an empty
    // name: an element without a name); nothing when any element there may take it.
    std::optional<QString> expectedName = std::nullopt;
    // A drop-down list: the option to choose, chosen by the fill from the options the scan
    // listed. The list gets it only while the option at its index still has the value and text
    // the scan saw; without one, the list is left alone.
    std::optional<ChosenOption> option = std::nullopt;
    // Leave the field as it is when it no longer holds the value the page gave it (someone typed
    // into it): the write then skips it and says so.
    bool keepChanged = false;
};

} // namespace morvane::page
