#pragma once

#include "FieldLocator.h"

#include <QString>

namespace morvane::page {

// One fillable element found by a scan of the page's forms, with what the page tells about it.
// Everything after the name has a default, so that a locator and a name make a field.
struct ScannedField
{
    FieldLocator locator;
    QString name;
    QString id = {};
    // The element's type: "text", "password", "textarea", "email", ..., "select-one".
    QString type = {};
    // The autocomplete attribute, trimmed, its blanks collapsed; empty when there is none.
    QString autocomplete = {};
    // The text that names the field to a reader of the page: a label for its id, an enclosing
    // label, aria-label, aria-labelledby, placeholder or title, else the nearest text before it
    // in its table row or parent element; trimmed, blanks collapsed, at most 80 characters.
    QString label = {};
    // Whether the page shows the field: rendered with a size, no hidden attribute, neither
    // display:none nor visibility:hidden on it or an ancestor, not inside a closed details.
    // False too for a field the scan had no time to look at (after many thousands of fields).
    bool visible = true;
};

} // namespace morvane::page
