#pragma once

#include "ScannedField.h"

#include <QList>
#include <QString>

namespace morvane::page {

// What one scan of the page's own document found, in document order.
struct FormScanResult
{
    // Number of FORM elements in the document; 0 means the page has no form.
    int formTagCount = 0;
    // Number of forms in the document's form collection.
    int formCount = 0;
    // Forms whose walk was started (their numbers belong in the form chooser).
    int formsStarted = 0;
    // Fillable fields of the forms walked, in form order and element order.
    QList<ScannedField> fields;
    // Set when a form could not be fetched or counted (the form with index formsStarted - 1):
    // such a failure is reported to the caller, unlike a failure while one element is examined.
    bool formFailed = false;
    QString formFailure;
    // Marks the document that was read: a write given this token writes only into that same
    // document, not into one that has taken its place since. Scans of one document give the
    // same token.
    QString documentToken;
};

} // namespace morvane::page
