#pragma once

#include "FieldLocator.h"

#include <QString>

namespace morvane::page {

// One value to write into the page.
struct FieldValue
{
    FieldLocator locator;
    QString content;
};

} // namespace morvane::page
