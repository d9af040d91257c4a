#pragma once

#include "FieldLocator.h"

#include <QString>

namespace morvane::page {

// One fillable element found by a scan of the page's forms.
struct ScannedField
{
    FieldLocator locator;
    QString name;
};

} // namespace morvane::page
